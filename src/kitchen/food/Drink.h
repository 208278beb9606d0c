#pragma once

#include "kitchen/food/Food.h"

class DrinkDispenserButton;

/// A cup that fills and gets its lid, and remembers the button that poured it.
class Drink : public Food {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void Release() override;

    void DisableLid();
    /// It pops up, and its lid closes just before the pour ends.
    void StartDispenseAnimation(float dispenseDuration);
    void CloseLid();
    /// It has left its shelf: the button may have room again.
    void ResetButtonStatus();

    DrinkDispenserButton* CurrentButton() const { return _currentButton; }
    void SetCurrentButton(Ref<DrinkDispenserButton> button) { _currentButton = button; }

private:
    Routine CloseLidAfter(float seconds);

    std::vector<Ref<SceneObject>> _lidTransforms;
    float _lidCloseDuration = 0.1f;
    Ref<DrinkDispenserButton> _currentButton;
};
