#pragma once

#include "objects/furniture/Furniture.h"

/// The desk with the computer on it.
class PCDesk : public Furniture {
public:
    void OnPointerUp() override;
    void Enable() override;
    void Disable() override;
};
