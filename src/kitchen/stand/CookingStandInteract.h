#pragma once

#include "objects/furniture/EnterableInteract.h"

class CookingStand;

/// Docking at the stand: its containers and places take taps, and the reset button shows, until the player leaves.
class CookingStandInteract : public EnterableInteract {
public:
    void Enter() override;
    void Leave() override;

    void ResetMessage();
    ::CookingStand* CookingStand() const { return _cookingStand; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetDocked(bool isDocked);

    Ref<::CookingStand> _cookingStand;
};
