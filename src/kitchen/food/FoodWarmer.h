#pragma once

#include "objects/furniture/Furniture.h"

/// A warmer that stands by itself. A tap docks the player at it.
class FoodWarmer : public Furniture {
public:
    void OnPointerUp() override {
        Furniture::OnPointerUp();
        Enter();
    }
};
