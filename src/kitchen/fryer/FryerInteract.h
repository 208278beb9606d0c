#pragma once

#include "kitchen/station/CookerInteract.h"

class PotatoFryer;

/// Docking at the fryer, and two takes by hand that a scene may bind to taps.
class FryerInteract : public CookerInteract {
public:
    void Describe(Fields& fields) override;

    void TakeCookedFriesFromFryer();
    /// From the first of the store's fridges that has a loose one.
    void TakePotatoFromFridge();

protected:
    void OnCreate() override;

private:
    Ref<PotatoFryer> _fryer;
};
