#pragma once

#include "objects/furniture/EnterableInteract.h"

/// Docks the player at the computer, from a tap on the desk or from the HUD's button. There is no leave button:
/// closing the computer is the way out.
class PCDeskInteract : public EnterableInteract {
public:
    void Enter() override;
    void EnableComputerView();
    void FurnitureLeave();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Why the player cannot sit down now; empty if they can.
    std::string Refusal() const;
};
