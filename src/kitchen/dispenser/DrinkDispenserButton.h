#pragma once

#include "core/common/Enums.h"
#include "kitchen/station/StationButton.h"

namespace Engine {
class SoundEmitter;
class Renderer;
} // namespace Engine
namespace Statics {
struct RecipeData;
}
class Drink;
class DrinkDispenser;
class FoodStorage;
class Ingredient;

/// One tap of the dispenser: it pours one drink at a time onto a small shelf of its own.
class DrinkDispenserButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// The tap on the button: takes a cup and pours, or says why not.
    void Click();
    void ProcessDispensing();
    /// For loading: a finished drink at once, which raises no store event. False when the shelf is full.
    bool FillDrink();
    /// A drink has left the shelf.
    void RemoveFood(FoodType type);

    /// Never while its own pour lasts, whatever has been set.
    bool IsInteractable() const { return _isInteractable && !_isPouring; }
    void SetIsInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    bool IsPouring() const { return _isPouring; }
    bool CanPour() const { return Refusal().empty(); }
    /// Makes it interactable and recolours it.
    void ResetButton();
    void UpdateButtonStatus() { _button.Show(CanPour()); }
    void SetButtonColor(Color color) { _button.SetColor(color); }
    const StationButton& Button() const { return _button; }

    /// The sound of a finished drink, or else that of pouring.
    void PlayFx(bool value);

    FoodType Type() const { return _type; }
    FoodStorage* Shelf() const { return _foodStorage; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Empty when a tap would pour.
    std::string Refusal() const;
    /// A new drink under the nozzle, filling over that time.
    Drink* PlaceDrink(float fillDuration);
    Routine Pour(Ref<Drink> drink);
    void ShowStream(bool isShown);

    FoodType _type = FoodType::None;
    Ref<FoodStorage> _foodStorage;
    StationButton _button;
    Ref<DrinkDispenser> _dispenser;
    Ref<Engine::Renderer> _dispensingDrinkRenderer;
    Ref<Engine::SoundEmitter> _audioSource;
    const Statics::RecipeData* _data = nullptr;
    bool _isInteractable = false;
    bool _isPouring = false;
    Ref<Ingredient> _cup;
};
