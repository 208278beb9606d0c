#pragma once

#include "player/interaction/TriggerInteract.h"

class Food;

/// Turns taps on a food into the selections and tray moves of the pickup desk.
class FoodInteract : public TriggerInteract {
public:
    void Describe(Fields& fields) override;

    void OnClick() override { OnClickEventTrigger(); }
    void OnClickEventTrigger();
    /// Takes the outline off everything else in the hands, and gives this food the one that `_isSelected` says.
    void SetOutlines(bool);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Food> _food;
    bool _isSelected = false;
};
