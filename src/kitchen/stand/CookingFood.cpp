/*
 * Builds a burger layer by layer: each ingredient lands on what a ray finds below, and the second
 * bun closes the stack. CheckRecipes runs once that bun has landed. A match becomes a pooled Food
 * that waits here in hand mode or goes to the warmer otherwise; a failure gives the layers back to
 * the stand. Both outcomes pass through Reset, which prepares the state for the next burger.
 */
#include "kitchen/stand/CookingFood.h"

#include "core/common/StringConstant.h"
#include "core/data/DataBase.h"
#include "core/save/InteractionLogger.h"
#include "core/sound/SoundManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerTrigger.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Bread.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "kitchen/stand/CookingStandInteract.h"
#include "player/interaction/SizeFitter.h"
#include "service/day/TimeFlowManager.h"
#include "service/orders/OrderManager.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {
// The probe starts this far above the place, so a stack has to stay lower for its top to be found.
constexpr float ProbeHeight = 5;
}

void CookingFood::Describe(Fields& fields) {
    Food::Describe(fields);
    fields("_cookingStandInteract", _cookingStandInteract);
    fields("_cookingStand", _cookingStand);
    fields("_ingredientDuration", _ingredientDuration);
    fields("_checkingLayerMask", _checkingLayerMask);
    fields.Operation("Click", this, &CookingFood::Click);
}

void CookingFood::Init() {
    Food::Init();
    // The stand is looked up through this component, so it has to be found first.
    if (!_cookingStandInteract) _cookingStandInteract = Object()->GetInParents<CookingStandInteract>();
    if (!_cookingStand) _cookingStand = _cookingStandInteract->CookingStand();
    if (_cookingStand->CookingMode() == CookingMode::Hand) InitializeEventTrigger();
}

void CookingFood::InitializeEventTrigger() {
    using Engine::PointerTrigger;
    _eventTrigger = Get<PointerTrigger>();
    if (!_eventTrigger) _eventTrigger = Object()->Add<PointerTrigger>();
    // Without this, a second Init would add another entry and one click would act twice.
    _eventTrigger->ClearEntries();
    _eventTrigger->AddEntry(PointerTrigger::MakeEntry(Engine::PointerEventType::Click, {this, &CookingFood::Click}));
}

void CookingFood::OnEnable() {
    Food::OnEnable();
    // Init has to have found the stand before this runs.
    _cookingStand->OnReset.Add(this, &CookingFood::Reset);
    _cookingStand->OnLeave.Add(this, &CookingFood::Reset);
    AfterAction.Add(this, &CookingFood::PlayStackingSound);
}

void CookingFood::OnDisable() {
    Food::OnDisable();
    _cookingStand->OnReset.RemoveAll(this);
    _cookingStand->OnLeave.RemoveAll(this);
    AfterAction.RemoveAll(this);
}

void CookingFood::Click() {
    // Taking a finished burger comes first; the held ingredient is added only if there was nothing
    // to take.
    if (!TakeFood()) AddIngredient();
}

void CookingFood::AddIngredient() {
    if (Ingredient* ingredient = _cookingStand->CurrentIngredientOnPlayerHand()) StackIngredient(ingredient, true);
}

void CookingFood::SomeoneTakeFood() {
    // The burger lives on after it is taken, so a listener left on it could call back here at a
    // later take.
    if (_food) _food->OnTake.Remove(this, &CookingFood::SomeoneTakeFood);
    _food = nullptr;
}

void CookingFood::StackIngredient(Ingredient* ingredient, bool handMode) {
    // What follows the landing belongs to this one flight, so a reset that stops the flight drops it too.
    Event<> onLanded = AfterAction;
    // Also switches the trigger off and brings it home. Otherwise the probe below could hit this
    // ingredient itself, and its centre would be measured from an old destination.
    ingredient->ComeToRest();
    _ingredients.emplace_back(ingredient);
    ingredient->Object()->SetParent(Object());

    auto* bread = dynamic_cast<Bread*>(ingredient);
    const bool closesBurger = bread && StackBread(*bread);
    _isFoundRecipe = closesBurger;
    if (bread) onLanded.Add(bread, &Bread::AnimateAppear);
    // Added last, because the check can empty the layer list while the stacking sound from
    // AfterAction reads its size.
    if (closesBurger) onLanded.Add(this, &CookingFood::CheckRecipes);

    Engine::Collider& trigger = *ingredient->TriggerCollider();
    const float centreHeight = trigger.WorldBounds().center.y - ingredient->Object()->Position().y;
    // Lifts the layer until its underside touches the surface. With the surface at 1.0, a height
    // of 0.4 and the centre 0.1 above the origin, the target is 1.0 + 0.2 - 0.1 = 1.1, which puts
    // the centre at 1.2 and the underside at 1.0.
    const Vec3 target = GetPlaceablePoint() + Engine::Axis::Up * (ingredient->ObjectHeight() / 2 - centreHeight);

    ingredient->StackIngredient();
    if (handMode) _cookingStand->InitIngredientOnPlayerHand();
    // The trigger waits at the destination, so the next probe finds it even while this layer is in the air.
    trigger.SetEnabled(!closesBurger);
    ingredient->PlaceWithChildren(ChangeTiming::Stack, target, {}, Object(), _ingredientDuration, onLanded);
    SizeFitter()->FitSizes(true);
}

bool CookingFood::StackBread(Bread& bread) {
    // The flag is true for an empty burger, so the first bun becomes the lower half and clears it.
    // The second becomes the upper half and sets it again.
    const bool isUpper = !_isFirstBread;
    bread.EnableBread(isUpper);
    _isFirstBread = isUpper;
    _isChecking = isUpper;
    // Nothing more may be stacked while the closing bun is in the air and the recipe is unchecked.
    if (isUpper) _cookingStand->DisableContainers();
    return isUpper;
}

Vec3 CookingFood::GetPlaceablePoint() const {
    const Vec3 place = Object()->Position();
    const Engine::Ray probe{place + Engine::Axis::Up * ProbeHeight, Engine::Axis::Down};
    const auto hit = Engine::Physics::Raycast(probe, Engine::Physics::Unlimited, _checkingLayerMask);
    // Relative to the place: a hit at 1.15 over a place at 0.9 gives 0.25. Without a hit the layer
    // goes to height 0.
    return {0, hit ? hit->point.y - place.y : 0, 0};
}

void CookingFood::CheckRecipes() {
    // Cleared first, so that the Reset calls below leave the containers alone and the last line
    // enables them for every outcome.
    _isChecking = false;
    const Common::Recipe* recipe = FoodManager::Instance()->CompareWithRecipes(_ingredients);
    // Tested before the match, so a full warmer gives its own message even for a wrong recipe.
    if (IsWarmerClosedTo(recipe)) {
        Reset();
        SimpleToastMessage::Show("<color=red>Burger Warmer is Full!!");
    } else if (recipe) {
        SetRecipe(recipe);
        CompleteRecipe(recipe);
        // Set only now, because the Reset at the end of CompleteRecipe clears it.
        _isFoundRecipe = true;
    } else {
        Reset();
        SoundManager::Instance()->PlayFX(SoundId::Wrong);
        SimpleToastMessage::Show("<color=red>Wrong Recipe!!");
    }
    _cookingStand->EnableContainers();
}

bool CookingFood::IsWarmerClosedTo(const Common::Recipe* recipe) const {
    if (!_cookingStand->BurgerWarmer()->IsFullStorage()) return false;
    // Burgers leave the warmer only by being served. With no more customers to come, a warmer full of the wrong
    // ones would keep the day from ever ending.
    const TimeFlowManager* clock = TimeFlowManager::Instance();
    // A full warmer opens only for a matched recipe at closing time that orders still lack: a
    // shortfall of 1 lets it through, 0 does not.
    return !(recipe && clock && clock->CheckClosingTime() &&
             OrderManager::Instance()->Shortfall(recipe->FoodType()) > 0);
}

void CookingFood::CompleteRecipe(const Common::Recipe* recipe) {
    // Needs the full layer list, so it comes before CopyFood, whose final Reset empties that list.
    for (Ingredient* ingredient : _ingredients) _cookingStand->UseUp(ingredient);
    _cookingStand->Save();
    SoundManager::Instance()->PlayFX(SoundId::Stack_Done);
    InteractionLogger::LogInteraction(InteractionCategory::Food, InteractionAction::Make, recipe->FoodType());
    CopyFood();
}

void CookingFood::CopyFood() {
    // The type must have a row in the recipe data, since the result is dereferenced at once.
    const auto& row = *Statics::DataBase::Get<Statics::RecipeData>(static_cast<int>(Type()));
    Food* burger = Food::FromPool(row, _cookingStand->Object());
    for (CookingStandContainer* container : _cookingStand->IngredientContainers()) container->OnComplete();
    MoveToOtherFood(burger);
    if (_cookingStand->CookingMode() == CookingMode::Hand) {
        _food = burger;
        burger->OnTake.Add(this, &CookingFood::SomeoneTakeFood);
        burger->Object()->SetParent(nullptr);
        // It comes from its pool out of the focus ray's reach, and here it waits to be taken.
        burger->SetLayer(Engine::Layers::Index(StringConstant::Layer::INTERACTABLE));
    } else {
        burger->DOScale(CookingStand::StoredBurgerScale);
        _cookingStand->BurgerWarmer()->ForceStoreFood(burger, true, false, true, true);
    }
    Reset();
}

void CookingFood::Reset() {
    _isFirstBread = true;
    _isFoundRecipe = false;
    // The member is emptied before the loop, so a call that leads back here finds no layers to
    // return twice.
    for (Ingredient* ingredient : std::exchange(_ingredients, {})) _cookingStand->SetIngredient(ingredient);
    // Stopping the closing bun's flight also drops CheckRecipes, so the containers are enabled
    // here instead, but only while the stand is entered.
    if (std::exchange(_isChecking, false) && _cookingStandInteract->IsEntered()) _cookingStand->EnableContainers();
}

void CookingFood::PlayStackingSound() {
    // The landed layer is already in the list: the first passes 0, and the third passes 2 if no
    // other has been added meanwhile.
    SoundManager::Instance()->PlayFX(SoundId::Stack, static_cast<int>(_ingredients.size()) - 1);
}
