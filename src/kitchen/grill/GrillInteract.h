#pragma once

#include "kitchen/station/CookerInteract.h"

class Grill;

/// Docking at the grill, where the take button lifts the cooked patties off.
class GrillInteract : public CookerInteract {
public:
    void Describe(Fields& fields) override;

    void Reach();
    void TakeCookedPattyFromGrill();
    /// From the first of the store's fridges that has a loose one.
    void TakePattyFromFridge();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Grill> _grill;
};
