/*
 * Runs one pour from tap to shelf. Click takes a cup and counts the drink; when the cup's
 * animation ends, ProcessDispensing releases it, places a filling drink and starts Pour, which
 * waits and then stores the drink. `_isPouring` holds from the tap to the end of that routine and
 * keeps further taps out. Loading goes through FillDrink instead, which skips the cup and the
 * wait.
 */
#include "kitchen/dispenser/DrinkDispenserButton.h"

#include "core/common/StringConstant.h"
#include "core/data/DataBase.h"
#include "core/game/Yielders.h"
#include "core/save/InteractionLogger.h"
#include "core/sound/SoundManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/input/Haptics.h"
#include "engine/render/WorldModel.h"
#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/food/Drink.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Ingredient.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {

constexpr const char* NO_CUP = "<color=red>Not enough Drink Cup!!";

} // namespace

void DrinkDispenserButton::Describe(Fields& fields) {
    fields("_type", _type);
    fields.Required("_foodStorage", _foodStorage);
    fields.Required("_dispenser", _dispenser);
    fields("_dispensingDrinkRenderer", _dispensingDrinkRenderer);
    fields("_audioSource", _audioSource);
    _button.Describe(fields);
    fields.Operation("Click", this, &DrinkDispenserButton::Click);
    fields.Operation("ResetButton", this, &DrinkDispenserButton::ResetButton);
    fields.Operation("PlayFx", this, &DrinkDispenserButton::PlayFx);
}

void DrinkDispenserButton::OnCreate() {
    // Without a recipe Refusal turns the tap down and PlaceDrink returns null.
    _data = Statics::DataBase::Get<Statics::RecipeData>(static_cast<int>(_type));
    if (!_button._buttonRenderer) _button._buttonRenderer = Get<Engine::WorldModel>();
    if (!_audioSource) _audioSource = Get<Engine::SoundEmitter>();
    if (_audioSource) _audioSource->SetLoop(false);
    UpdateButtonStatus();
    _isInteractable = true;
}

// Paired with OnDisable, so that enabling again does not leave a second handler that takes a drink
// off the record twice.
void DrinkDispenserButton::OnEnable() {
    _foodStorage->OnRemoveFood.Add(this, &DrinkDispenserButton::RemoveFood);
}

void DrinkDispenserButton::OnDisable() {
    _foodStorage->OnRemoveFood.Remove(this, &DrinkDispenserButton::RemoveFood);
}

// The first reason that applies wins. Click and the button's colour both depend on this, so they
// agree on whether a tap would pour.
std::string DrinkDispenserButton::Refusal() const {
    if (!IsInteractable()) return "<color=red>Dispensing!!";
    if (_dispenser->CupCount() <= 0) return NO_CUP;
    if (!_data) return "Comming soon...";
    return _foodStorage->IsFullStorage() ? "<color=red>" + _data->name + " is Full!!" : "";
}

void DrinkDispenserButton::Click() {
    Engine::Haptics::Tap();
    if (const std::string refusal = Refusal(); !refusal.empty()) return SimpleToastMessage::Show(refusal);
    _cup = _dispenser->GetDrinkCup();
    // Still needed after the count in Refusal: that counts whatever ingredients the stacks hold,
    // while this asks for one kind of cup.
    if (!_cup) return SimpleToastMessage::Show(NO_CUP);

    // Set before the cup's animation, so that a second tap during it is refused.
    _isPouring = true;
    InteractionLogger::LogInteraction(InteractionCategory::Furniture, InteractionAction::Use,
                                      FurnitureType::DrinkDispenser);
    // Must come before Save below, so that a drink still being poured is in the saved counts and
    // comes back finished on loading.
    ++_dispenser->FoodCounts()[static_cast<int>(_type)];
    _cup->AnimateAppearance(AnimationOptions::None, {this, &DrinkDispenserButton::ProcessDispensing});
    // All the buttons, since the cup just taken may have been the last.
    _dispenser->UpdateButtons();
    _dispenser->Save();
}

void DrinkDispenserButton::ProcessDispensing() {
    if (_cup) std::exchange(_cup, nullptr)->Release();
    PlayFx(false);
    // The drink fills over the same duration that Pour waits, so it is full when it is stored.
    StartRoutine(Pour(PlaceDrink(_dispenser->DispenseDuration())));
}

Routine DrinkDispenserButton::Pour(Ref<Drink> drink) {
    _isPouring = true;
    ShowStream(true);
    UpdateButtonStatus();
    co_await Yielders::WaitForSeconds(_dispenser->DispenseDuration());

    // PlaceDrink may have returned null; the button has to be freed all the same.
    if (drink)
        _foodStorage->StoreFood(drink, /*isUseRigidbody=*/false, /*isImmediately=*/true, /*isAnimate=*/true,
                                /*isStore=*/true);
    ShowStream(false);
    // Has to be cleared before ResetButton, which would otherwise recolour the button as still
    // busy.
    _isPouring = false;
    ResetButton();
}

bool DrinkDispenserButton::FillDrink() {
    // Room is checked first, so that no drink leaves the pool without a place to go.
    Drink* drink = _foodStorage->IsFullStorage() ? nullptr : PlaceDrink(0);
    if (!drink) return false;
    _foodStorage->StoreFood(drink, /*isUseRigidbody=*/false, /*isImmediately=*/true, /*isAnimate=*/true,
                            /*isStore=*/false);
    ShowStream(false);
    ResetButton();
    return true;
}

Drink* DrinkDispenserButton::PlaceDrink(float fillDuration) {
    // The cast of a null or of another kind of food gives null, which covers a missing recipe as
    // well.
    auto* drink = dynamic_cast<Drink*>(_data ? Food::FromPool(*_data, _foodStorage->Transform()) : nullptr);
    if (!drink) return nullptr;
    drink->Object()->SetLocalPose({}, {});
    drink->StartDispenseAnimation(fillDuration);
    drink->SetLayer(Engine::Layers::Index(StringConstant::Layer::NON_INTERACTABLE));
    drink->SetCurrentButton(this);
    return drink;
}

// Takes the drink off the dispenser's record, then recolours the button, as a full shelf may have
// been what blocked it.
void DrinkDispenserButton::RemoveFood(FoodType type) {
    _dispenser->RemoveFood(type);
    UpdateButtonStatus();
}

void DrinkDispenserButton::ResetButton() {
    _isInteractable = true;
    UpdateButtonStatus();
}

void DrinkDispenserButton::PlayFx(bool value) {
    SoundManager::Instance()->PlayFX(_audioSource, value ? SoundId::Cook_Done : SoundId::Dispensing, 0);
}

void DrinkDispenserButton::ShowStream(bool isShown) {
    if (_dispensingDrinkRenderer) _dispensingDrinkRenderer->SetEnabled(isShown);
}
