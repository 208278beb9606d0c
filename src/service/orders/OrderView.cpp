/*
 * Draws one order as a ticket and moves it through the strip. Appear takes the order on, fills in
 * the food and recipe icons and slides the ticket to its slot; DisappearSequence slides it off and
 * ends in Init, which empties it. Two canvas groups hold what the player sees: the ticket's own
 * group hides it and stops taps, the other lights it when the order can be served. Both kinds of
 * movement are tweens that belong to the ticket, so a new one can kill the one before.
 */
#include "service/orders/OrderView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/food/Recipe.h"
#include "service/orders/OrderManagerController.h"
#include "shop/computer/Helper.h"

namespace Tweens = Engine::Tweens;
using Shop = Game::Computer::Helper;

namespace {

/// Without a sprite an image would paint a plain panel.
void ShowIcon(Engine::Image& image, Engine::Sprite sprite) {
    image.SetEnabled(static_cast<bool>(sprite));
    image.SetSprite(sprite);
}

} // namespace

void OrderView::Describe(Fields& fields) {
    fields.Required("_foodsTransform", _foodsTransform);
    fields.Required("_foodImages", _foodImages);
    fields.Required("_recipeObject", _recipeObject);
    fields.Required("_ingredientImages", _ingredientImages);
    fields.Required("_enableObjectCanvasGroup", _enableObjectCanvasGroup);
    fields("_upDuration", _upDuration);
    fields("_downDuration", _downDuration);
    fields("_appearDuration", _appearDuration);
    fields("_downDistance", _downDistance);
    fields("_upDistance", _upDistance);
    fields("_rightDistance", _rightDistance);
    fields("_easeType", _easeType);
    fields.Operation("CallCustomer", this, &OrderView::CallCustomer);
}

void OrderView::OnCreate() {
    _rectTransform = Get<Engine::UiRect>();
    _canvasGroup = Get<Engine::UiGroup>();
    _enableObjectCanvasGroup->SetAlpha(0);
}

void OrderView::SetOrderManagerController(::OrderManagerController* controller) {
    _controller = controller;
}

void OrderView::Init() {
    SetCanvasGroup(false);
    _order = nullptr;
    _pickupDesk = nullptr;
    _foodsToRemove.clear();
    for (Engine::Image* image : _foodImages) ShowIcon(*image, {});
}

void OrderView::SetCanvasGroup(bool enabled) {
    _canvasGroup->SetShown(enabled);
}

bool OrderView::IsEnabled() const {
    // The exact comparison works for the highlight because RefreshHighlight writes only 0 or 1. A
    // ticket that has just been served fails here while it is still visible, since CallCustomer
    // stops its taps first.
    return _canvasGroup->Alpha() == 1 && _canvasGroup->TakesTouches() && _enableObjectCanvasGroup->Alpha() == 1;
}

void OrderView::RefreshHighlight() {
    _enableObjectCanvasGroup->SetAlpha(_order && _order->IsMatch() ? 1 : 0);
}

Engine::Tween OrderView::SlideTo(Vec2 position, float duration) {
    return Tweens::To(
               this, [this] { return _rectTransform->AnchoredPosition(); },
               [this](Vec2 at) { _rectTransform->SetAnchoredPosition(at); }, position, duration)
        .SetEase(_easeType);
}

void OrderView::Appear(int index, bool isFirstTime, OrderPtr order) {
    // With a width of 120, index 2 gives x = 240. A new ticket then starts at 270, by the default
    // right distance of 30, and slides left.
    const Vec2 slot(static_cast<float>(index) * _rectTransform->Size().x, 0);
    // On later calls the `order` argument is ignored: the ticket keeps its order and icons and
    // only moves.
    if (isFirstTime) {
        _rectTransform->SetAnchoredPosition(slot + Vec2(_rightDistance, 0));
        _order = std::move(order);
        if (_order) ShowFoods();
    }
    SetCanvasGroup(true);
    // A slide still running would write the same position as the new one.
    Tweens::Kill(this);
    SlideTo(slot, _appearDuration);
}

void OrderView::DisappearSequence() {
    // Both steps are measured from here. With the defaults and y = 0, the ticket dips to -20 and
    // then rises to 100, not to 80.
    const Vec2 start = _rectTransform->AnchoredPosition();
    Tweens::Kill(this);
    Tweens::NewSequence()
        .Append(SlideTo(start - Vec2(0, _downDistance), _downDuration))
        .Append(SlideTo(start + Vec2(0, _upDistance), _upDuration))
        .SetTarget(this)
        .OnComplete({this, &OrderView::Init});
}

void OrderView::ShowFoods() {
    // The first image stays active and only loses its sprite; the others are off until
    // SetFoodImage needs them. The list must not be empty, as its front is used unchecked.
    for (size_t i = 1; i < _foodImages.size(); ++i) _foodImages[i]->Object()->SetActive(false);
    ShowIcon(*_foodImages.front(), {});
    _recipeObject->SetActive(false);

    bool hasBurger = false;
    int index = 0;
    for (const FoodType type : _order->SortedFoods()) {
        SetFoodImage(type, index++);
        const Common::Recipe* recipe = FoodManager::Instance()->GetRecipe(type);
        // Once a burger is found, later recipes are skipped, because SetRecipe would hide the
        // panel again for one that is no burger. Every food has had its icon set by then.
        if (hasBurger || !recipe) continue;
        SetRecipe(recipe->FoodCategoryType(), recipe->Ingredients());
        hasBurger = recipe->FoodCategoryType() == FoodCategoryType::Burger;
    }
    _foodsTransform->SetAnchoredPosition({hasBurger ? EXIST_RECIPE_POSITION : NOT_EXIST_RECIPE_POSITION, 0});
}

void OrderView::SetFoodImage(FoodType type, int index) {
    // Foods beyond the last image get no icon.
    if (index >= std::ssize(_foodImages)) return;
    _foodImages[index]->Object()->SetActive(true);
    ShowIcon(*_foodImages[index], Shop::GetSprite(type));
}

void OrderView::SetRecipe(FoodCategoryType foodCategoryType, const std::vector<IngredientType>& ingredientTypes) {
    const bool isBurger = foodCategoryType == FoodCategoryType::Burger;
    _recipeObject->SetActive(isBurger);
    if (!isBurger) return;
    // The two halves of the bun go without saying.
    for (int i = 0; i < std::ssize(_ingredientImages); ++i) {
        // With five ingredients, images 0 to 2 show ingredients 1 to 3, and the rest are switched
        // off. The signed size matters: with one ingredient the limit is -1, so no image is shown,
        // where an unsigned one would wrap.
        const bool isLayer = i < std::ssize(ingredientTypes) - 2;
        _ingredientImages[i]->Object()->SetActive(isLayer);
        if (isLayer) ShowIcon(*_ingredientImages[i], Shop::GetSprite(ingredientTypes[i + 1]));
    }
}
