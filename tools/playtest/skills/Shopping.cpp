/*
 * Shops at the computer and sets prices at the menu board, finding the controls by their paths in
 * the scene. The Show functions open the computer, then the tab, then the list with the product's
 * card, and return that card; the buying functions press a button on it and compare the cart, the
 * saved levels or the ownership afterwards, throwing Stuck if the purchase did not go through. The
 * price window belongs to the board, so opening it closes the computer, and the next visit to a
 * tab opens the computer again.
 */
#include "playtest/skills/Shopping.h"

#include <fmt/core.h>

#include "core/data/DataBase.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "kitchen/food/FoodManager.h"
#include "player/interaction/InteractableSprite.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Restaurant.h"
#include "playtest/skills/Walking.h"
#include "shop/board/MenuBoardGroup.h"
#include "shop/cart/Cart.h"
#include "shop/cart/CartModel.h"
#include "shop/computer/ComputerDataManager.h"
#include "shop/computer/ComputerManager.h"
#include "shop/computer/Helper.h"
#include "shop/manage/FurnitureProductModel.h"

using namespace Engine;
using namespace Game::Computer;

namespace Playtest {
namespace {

// How far from the back of the board OpenPriceWindow places the player.
constexpr float ReadingDistance = 2.4f;

// A null parent counts as not found, so the result of a lookup can be passed in unchecked and
// still ends in a Stuck that names the path.
SceneObject& Below(SceneObject* parent, std::string_view path) {
    SceneObject* found = parent ? parent->Find(path) : nullptr;
    if (!found) throw Stuck(fmt::format("the shop has no '{}'", path));
    return *found;
}

SceneObject& OnScreen(std::string_view path) {
    return Below(Scene::Find("ComputerCanvas"), path);
}

void Press(Pilot& pilot, SceneObject& control) {
    // A card may lie outside the visible part of its list, so it is scrolled into view before the
    // press.
    pilot.ScrollTo(control);
    pilot.Press(control.Get<Control>());
}

void Choose(Pilot& pilot, SceneObject& tab) {
    // A tab that is already on is left alone, so showing the same page twice costs no tap.
    if (!tab.Get<Toggle>()->IsOn()) Press(pilot, tab);
}

void ShowTab(Pilot& pilot, const std::string& name) {
    OpenComputer(pilot);
    Choose(pilot, OnScreen("Tabs/" + name + " Tab"));
    const auto* page = OnScreen(name).Get<UiGroup>();
    // The page takes no touches while it fades in, and a press on one of its cards would be lost
    // until then.
    pilot.WaitUntil([page] { return page->TakesTouches(); }, 1, "the tab to fade in");
}

/// Brings up the list that holds the card.
SceneObject& ShowCard(Pilot& pilot, const std::string& tab, const std::string& productId) {
    ShowTab(pilot, tab);
    // The card is looked for in all lists of the tab, and the list that has it names the sub tab
    // to choose: a list called A in Store leads to "Store/Sub Tabs/A Tab".
    for (SceneObject* list : OnScreen(tab + "/Lists").Children()) {
        if (SceneObject* card = list->Find("Content/" + productId)) {
            Choose(pilot, OnScreen(fmt::format("{}/Sub Tabs/{} Tab", tab, list->Name())));
            return *card;
        }
    }
    throw Stuck("the shop has no card " + productId);
}

// Null if the scene has no such window, so callers have to check the result or pass it through
// Below.
SceneObject* WindowOf(FoodType food) {
    return Scene::Find(Helper::GetProductId(RecordOf<Statics::RecipeData>(food)) + " Window");
}

} // namespace

void OpenComputer(Pilot& pilot) {
    if (ComputerManager::IsClickable()) return;
    ClosePriceWindow(pilot);
    // The hands are emptied and any station is left before the HUD's button is pressed.
    FreeHands(pilot);
    pilot.Press("ComputerButton");
    pilot.WaitUntil(&ComputerManager::IsClickable, 1, "the computer to open");
}

void CloseComputer(Pilot& pilot) {
    if (!ComputerManager::IsClickable()) return;
    Press(pilot, OnScreen("Close"));
    Undock(pilot);
}

SceneObject& ShowIngredient(Pilot& pilot, IngredientType type) {
    return ShowCard(pilot, "Store", Helper::GetProductId(RecordOf<Statics::IngredientData>(type)));
}

SceneObject& ShowRecipe(Pilot& pilot, FoodType food) {
    return ShowCard(pilot, "Menu", Helper::GetProductId(RecordOf<Statics::RecipeData>(food)));
}

SceneObject& ShowVariant(Pilot& pilot, int variantId) {
    // A variant's row names its furniture, and the product id is built from both rows.
    const auto& variant = RecordOf<Statics::FurnitureVariantsData>(variantId);
    return ShowCard(pilot, "Manage",
                    Helper::GetProductId(RecordOf<Statics::FurnitureData>(variant.furnitureId), variant));
}

void AddToCart(Pilot& pilot, IngredientType type, int boxes) {
    SceneObject& offer = Below(&ShowIngredient(pilot, type), "On Sale");
    const int chosen = std::stoi(Below(&offer, "Amount").Get<Label>()->Text());
    // Starts from the amount that the card shows, which need not be one. From 1 to 4 boxes takes
    // three presses of More, from 3 to 1 two of Fewer.
    for (int steps = std::abs(boxes - chosen); steps > 0; --steps)
        Press(pilot, Below(&offer, boxes > chosen ? "More" : "Fewer"));
    const int before = Cart::Model()->GetAmount();
    Press(pilot, Below(&offer, "Add To Cart"));
    // The cart's total has to grow by exactly this many boxes, so a cart that takes only a part of
    // them is reported too.
    if (Cart::Model()->GetAmount() != before + boxes)
        throw Stuck(fmt::format("the cart did not take {} boxes of {}", boxes, EnumName(type)));
}

void BuyIngredients(Pilot& pilot, const std::map<IngredientType, int>& boxes) {
    ShowTab(pilot, "Store");
    // Whatever was left in the cart would be paid for along with the order, so it is cleared
    // first.
    if (Cart::Model()->GetAmount() > 0) Press(pilot, OnScreen("Store/Cart/Clear"));
    for (const auto& [type, count] : boxes)
        if (count > 0) AddToCart(pilot, type, count);
    Press(pilot, OnScreen("Store/Cart/Buy"));
    // A purchase that goes through empties the cart, so anything still in it means that the shop
    // refused.
    if (Cart::Model()->GetAmount() > 0)
        throw Stuck(fmt::format("the cart of ${} was refused", Cart::Model()->GetTotalPrice()));
}

void BuyRecipe(Pilot& pilot, FoodType food) {
    Press(pilot, Below(&ShowRecipe(pilot, food), "Locked/Purchase"));
    // Whether the purchase went through is asked of the game and not read off the card.
    if (!FoodManager::Instance()->IsPurchased(food))
        throw Stuck(fmt::format("the recipe {} was refused", EnumName(food)));
}

void UpgradePrice(Pilot& pilot, FoodType food) {
    // The level is noted before anything is pressed, since the check at the end only asks whether
    // it has changed.
    const int before = PriceLevelOf(food);
    SceneObject& onCard = Below(&ShowRecipe(pilot, food), "Owned/Purchase");
    if (onCard.Get<Control>()->Enabled()) {
        Press(pilot, onCard);
    } else {
        // A card that was at its maximum still says so after the price has been lowered in the window.
        Press(pilot, Below(&OpenPriceWindow(pilot, food), "Owned/Purchase"));
        ClosePriceWindow(pilot);
    }
    if (PriceLevelOf(food) == before) throw Stuck(fmt::format("the upgrade of {} was refused", EnumName(food)));
}

void BuyFurniture(Pilot& pilot, int variantId) {
    Press(pilot, Below(&ShowVariant(pilot, variantId), "Purchase"));
    if (!OwnsVariant(variantId)) throw Stuck(fmt::format("the furniture variant {} was refused", variantId));
}

SceneObject& OpenPriceWindow(Pilot& pilot, FoodType food) {
    SceneObject& window = Below(WindowOf(food), "Window");
    // A window that is already up is returned at once, without closing or dropping anything.
    if (window.IsActive()) return window;
    CloseComputer(pilot);
    ClosePriceWindow(pilot);
    FreeHands(pilot);
    const InteractableSprite* front = TheStore().MenuBoard()->GetInteractableSprite(food);
    if (!front) throw Stuck(fmt::format("{} is not on the menu board", EnumName(food)));
    // The kitchen's side of the board is the nearer one for a player at work.
    SceneObject& back = Below(front->Object(), "../../Back/" + front->Object()->Name());
    // Steps back from the sprite against its forward direction and sets the height to zero, for a
    // spot on the floor. A sprite at (5, 2, 3) that faces (0, 0, 1) gives (5, 0, 0.6).
    WalkTo(pilot, (back.Position() - back.Forward() * ReadingDistance) * Vec3(1, 0, 1), back.Position());
    Reach(pilot, back);
    pilot.Tap(back);
    pilot.WaitUntil([&window] { return window.IsActive(); }, 1, "the price window to open");
    return window;
}

bool ClosePriceWindow(Pilot& pilot) {
    for (const int id : Statics::DataBase::GetIds<Statics::RecipeData>()) {
        SceneObject* window = WindowOf(static_cast<FoodType>(id));
        if (!window || !window->IsActive()) continue;
        Press(pilot, Below(window, "Window/Close"));
        return true;
    }
    return false;
}

void SetPriceLevel(Pilot& pilot, FoodType food, int level) {
    const auto* slider = Below(&OpenPriceWindow(pilot, food), "Owned/Pricing/Slider").Get<Slider>();
    // A slider that cannot be pressed is no failure by itself: if the price is at the wanted level
    // already, the check below still passes.
    if (pilot.CanPress(slider)) pilot.TapAt(slider->ScreenPointOf(static_cast<float>(level)));
    ClosePriceWindow(pilot);
    if (PriceLevelOf(food) != level)
        throw Stuck(fmt::format("{} did not take the price level {}", EnumName(food), level));
}

int PriceLevelOf(FoodType food) {
    return ComputerDataManager::Load<int>(EComputerSaveType::FoodLevel, static_cast<int>(food));
}

bool OwnsVariant(int variantId) {
    const auto& variant = RecordOf<Statics::FurnitureVariantsData>(variantId);
    const EComputerSaveType type = SaveTypeOf(RecordOf<Statics::FurnitureData>(variant.furnitureId));
    // A variant can be owned by its table row alone, with nothing saved for it. Otherwise the
    // saved flag decides, under a type that depends on the furniture.
    return variant.purchaseCompleted == 1 || ComputerDataManager::Load<bool>(type, variantId);
}

bool MayBuyVariant(int variantId) {
    const auto& variant = RecordOf<Statics::FurnitureVariantsData>(variantId);
    // This offer is built only to ask the shop's own conditions, and nothing is shown or bought.
    const FurnitureProductModel offer({}, RecordOf<Statics::FurnitureData>(variant.furnitureId), variant);
    return !OwnsVariant(variantId) && offer.IsMeetCondition() && offer.IsMeetPurchaseCondition();
}

} // namespace Playtest
