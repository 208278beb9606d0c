#pragma once

#include "kitchen/station/CookTimer.h"

class FryerContainer;
class PotatoFryer;

/// A fryer basket's button and timer. It swaps the potatoes for fries when the time is up.
class FryerTimer : public CookTimer {
public:
    FryerTimer();

    bool IsCooking() const override;
    PotatoFryer* Fryer() const;
    ::FryerContainer* FryerContainer() const;

    void SetCooking(bool isCooking);
    void ReplaceWithCookedFries();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BeginCooking() override;
    Cooker* Station() const override;

private:
    mutable Ref<PotatoFryer> _fryer;
    mutable Ref<::FryerContainer> _fryerContainer;
};
