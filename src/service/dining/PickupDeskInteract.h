#pragma once

#include "objects/furniture/EnterableInteract.h"

class PickupDesk;

/// Docks the player at the pickup desk, full hands or not, and makes the trays and foods tappable meanwhile.
class PickupDeskInteract : public EnterableInteract {
public:
    void Enter() override;
    void Leave() override;

    /// The items that the player carries.
    void EnableAllFoodTriggers(bool enabled);
    /// The desk's trays and the foods on them.
    void EnableAllTrayTriggers(bool enabled);
    void DisableSelectedObject();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PickupDesk> _pickupDesk;
};
