#pragma once

#include "kitchen/trays/Tray.h"

class PickupDesk;

/// A tray of the pickup desk. Whatever comes or goes has the tickets checked again.
class CounterTray : public Tray {
public:
    void Describe(Fields& fields) override;

    void PlaceFood(Food* food, bool isImmediately) override;
    void TakeFood(Food* food) override;
    /// Makes its foods follow the desk while that is carried.
    void MoveDesk();
    void PlaceDesk();

protected:
    void Init() override;

private:
    Ref<PickupDesk> _pickupDesk;
};
