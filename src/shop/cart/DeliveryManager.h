#pragma once

#include "core/common/Enums.h"

/// Counts a purchase and has its boxes put at the delivery spot, at once.
class DeliveryManager {
public:
    static void Order(IngredientType type, int amount);
    static void Order(FurnitureType type, int amount);
};
