/*
 * Plays the game through in a fixed order and photographs it on the way. The bot does the work
 * between the sights, through PlayUntil, while single skills set up each scene and View or the
 * album takes the picture. The stages lean on each other: Growth ends on a morning with everything
 * owned, Kitchen stocks and cooks before Rush opens the sign, and Dusk plays the same day to its
 * summary. Pictures that wait for a moment are registered in Rush and checked at the end of Run.
 */
#include "tour/Tour.h"

#include <fmt/format.h>

#include "core/data/DataBase.h"
#include "core/data/Records.h"
#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "engine/scene/Time.h"
#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/stand/CookingStand.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "playtest/bot/Cooking.h"
#include "playtest/bot/Guided.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Burgers.h"
#include "playtest/skills/Cookers.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Shopping.h"
#include "playtest/skills/Stocking.h"
#include "playtest/skills/Walking.h"
#include "service/checkout/Calculator.h"
#include "service/checkout/Counter.h"
#include "service/customers/Customer.h"
#include "service/customers/CustomerManager.h"
#include "service/day/TimeFlowManager.h"
#include "service/orders/OrderManager.h"

using namespace Engine;
using namespace Playtest;

namespace {

/// In game seconds.
constexpr float LongestWait = 12000;
// Shared by the morning and the dusk picture, so that both show the same view.
constexpr Vec3 Pavement{21.5f, 0, 3.6f}, StreetFront{16.2f, 2.6f, 10};

int CountOf(ECustomerStateType state) {
    return static_cast<int>(std::ranges::count_if(CustomerManager::Instance()->Customers(),
                                                  [state](const auto& customer) { return customer->State == state; }));
}

// The time before the sign is opened, while the clock still stands.
bool IsMorning() {
    return CanOpenSign() && TimeFlowManager::Instance()->IsTimePaused();
}

// The menu is compared by size alone: it is complete when it has as many entries as there are
// recipes.
bool OwnsEverything() {
    return std::ranges::all_of(Statics::DataBase::GetIds<Statics::FurnitureVariantsData>(), OwnsVariant) &&
           Menu().size() == Statics::DataBase::GetIds<Statics::RecipeData>().size();
}

// Also serves PlayUntil as a condition, where null means that nothing has been delivered yet.
FurnitureBox* DeliveredFurniture() {
    for (FurnitureBox* box : Scene::FindAll<FurnitureBox>())
        if (box->Id() >= 0 && !box->IsEmpty()) return box;
    return nullptr;
}

Counter& TheCounter() {
    return *First<Counter>(FurnitureType::Counter);
}

const Calculator& TheCalculator() {
    return *UIManager::InGameUI()->Calculator();
}

// "Box Of Fries" becomes "box-of-fries".
std::string FileName(std::string words) {
    for (char& letter : words) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return words;
}

} // namespace

void Tour::Run() {
    Lessons();
    Growth();
    Morning();
    Shop();
    Kitchen();
    Rush();
    Dusk();
    // Checked last because a moment registered in Rush may still come while the bot plays on in
    // Dusk.
    if (!_album.Awaited().empty()) throw Stuck(fmt::format("no moment came for {}", fmt::join(_album.Awaited(), ", ")));
}

void Tour::Lessons() {
    // With the lessons already done this loop is skipped. The number counts from 1 in each run, so
    // a game resumed in the middle also starts with lesson-01.
    for (int number = 1; !CurrentLesson().empty(); ++number) {
        // A copy, because the loop below compares it with the current lesson to notice the change.
        const std::string lesson = CurrentLesson();
        _pilot.Wait(1);
        _album.Take(fmt::format("lesson-{:02}-{}", number, FileName(lesson)));
        while (CurrentLesson() == lesson) _bot.DoChore();
    }
}

void Tour::Growth() {
    // A finished restaurant has no placing to show, so only the morning is awaited; if it is
    // morning already, no chore is done.
    if (OwnsEverything()) return PlayUntil(IsMorning, "the next morning");

    PlayUntil(DeliveredFurniture, "a piece of furniture to be bought");
    CloseWindows(_pilot);
    TakeBox(_pilot, *DeliveredFurniture());
    OpenBox(_pilot);
    const SceneObject& area = *AreaManager::Instance()->GetEmptyArea(CarriedPiece()->Type())->Object();
    const Vec3 middle = area.Position() + Axis::Up * 0.6f;
    // Stands 3 to the side of the empty area and looks at a point 0.6 above it, with the piece
    // still in the hands.
    WalkTo(_pilot, area.Position() - area.Right() * 3.0f, middle);
    _pilot.Wait(0.5f);
    _album.Take("furniture-placing");

    PlayUntil(OwnsEverything, "the restaurant to have everything");
    // The last purchase may fall in a morning. Without waiting for that one to pass, the next line
    // would hold at once, on the same day.
    PlayUntil([] { return !IsMorning(); }, "the day to begin");
    PlayUntil(IsMorning, "the next morning");
}

void Tour::Morning() {
    View("street-morning", Pavement, StreetFront);
    View("street-along", {8, 0, 7.5f}, {28, 2, 6});
    View("entrance", {16.8f, 0, 10.8f}, {16.4f, 1.7f, 17.6f});
    View("menu-board", {16.4f, 0, 14}, {16.4f, 2.3f, 17.6f});
}

void Tour::Shop() {
    AddToCart(_pilot, IngredientType::Bread, 2);
    AddToCart(_pilot, IngredientType::Tomato, 1);
    _album.Take("computer-store");
    ShowRecipe(_pilot, FoodType::BBurger);
    _album.Take("computer-menu");
    ShowVariant(_pilot, Statics::DataBase::GetIds<Statics::FurnitureVariantsData>().front());
    _album.Take("computer-manage");
    OpenPriceWindow(_pilot, FoodType::CheeseBurger);
    _pilot.Wait(0.5f);
    _album.Take("price-window");
    // The computer's windows must be gone before the setting button is pressed.
    CloseWindows(_pilot);
    _pilot.Press("SettingButton");
    _pilot.Wait(0.5f);
    _album.Take("settings");
    CloseWindows(_pilot);
}

void Tour::Kitchen() {
    std::map<IngredientType, int> boxes;
    // One box of each kind, even if the menu names an ingredient twice, since the map keeps one
    // entry per type.
    for (IngredientType type : MenuIngredients()) boxes[type] = 1;
    BuyIngredients(_pilot, boxes);
    CloseWindows(_pilot);
    _pilot.Wait(5);
    View("delivery", {20.2f, 0, 19.2f}, {22.2f, 0.9f, 20.6f});

    auto& stand = *First<CookingStand>(FurnitureType::CookingStand);
    // Repeats until Prepare reports that nothing is left to do; the work is in the condition.
    while (Prepare(_pilot)) {
    }
    for (IngredientType type : MenuIngredients()) {
        // Ingredients that the stand holds none of are passed over, and so are patties, which come
        // by way of the grill below.
        if (StockOf(stand, type) == 0 || type == IngredientType::Patty) continue;
        IngredientBox& box = *FindBox(type);
        // With a limit of 0 the box is taken and opened but no piece leaves it, so the picture
        // shows it before unpacking. The second call moves the pieces.
        Unpack(_pilot, box, stand, 0);
        _pilot.Wait(0.5f);
        _album.Take("box-of-" + FileName(std::string(EnumName(type))));
        Unpack(_pilot, box, stand);
        PutBoxAway(_pilot);
    }

    auto& grill = *First<Grill>(FurnitureType::Grill);
    Refill(_pilot, grill);
    StartCooking(_pilot, grill);
    _pilot.Wait(4);
    _album.Take("grill");
    _pilot.WaitUntil([&] { return !IsCooking(grill); }, 30, "the patties");
    _pilot.Wait(1);
    _album.Take("grill-done");
    TakeCookedPatties(_pilot, grill);
    // Walks to the stand with the patties in the hands, so that the picture shows both.
    Reach(_pilot, *stand.Object());
    _album.Take("patties-carried");
    FreeHands(_pilot);

    auto& fryer = *First<PotatoFryer>(FurnitureType::PotatoFryer);
    Refill(_pilot, fryer);
    StartCooking(_pilot, fryer);
    _pilot.Wait(3);
    _album.Take("fryer");
    _pilot.WaitUntil([&] { return !IsCooking(fryer); }, 30, "the fries");
    _pilot.Wait(3);
    PackFries(_pilot, fryer, 2);
    _pilot.Wait(1);
    _album.Take("fries-warmer");

    auto& dispenser = *First<DrinkDispenser>(FurnitureType::DrinkDispenser);
    Refill(_pilot, dispenser);
    PourDrinks(_pilot, dispenser);
    _pilot.Wait(1);
    _album.Take("dispenser");

    for (FoodType burger : {FoodType::CheeseBurger, FoodType::PattyBurger, FoodType::DoubleCheeseBurger})
        StackBurger(_pilot, stand, burger);
    // A copy of the recipe's layers, so taking the top one off leaves the recipe alone. The burger
    // is photographed without its top, which is then added to finish it.
    auto layers = FoodManager::Instance()->GetRecipe(FoodType::TomatoBurger)->Ingredients();
    const IngredientType top = layers.back();
    layers.pop_back();
    StackLayers(_pilot, stand, layers);
    _pilot.Wait(1);
    _album.Take("stand");
    StackLayers(_pilot, stand, {top});
    _pilot.Wait(2);
    // The camera stands 0.9 from the warmer along z, on the floor, and looks at the warmer's own
    // position.
    const Vec3 warmer = stand.BurgerWarmer()->Object()->Position();
    View("burgers", {warmer.x, 0, warmer.z - 0.9f}, warmer);
    View("kitchen", {21.2f, 0, 18.8f}, {14, 1.1f, 21.2f});
}

void Tour::Rush() {
    // Both wishes must be in place before the payments below, as the album checks them after each
    // frame of those.
    _album.TakeWhen("checkout-cash", 0.2f,
                    [] { return TheCalculator().IsCashShown() && TheCounter().CurrentChangeAmount() > 0; });
    _album.TakeWhen("checkout-card", 0.2f, [] { return TheCalculator().IsCardShown(); });
    OpenSign(_pilot);
    for (int paid = 0; paid < 6; ++paid) TakePayment(_pilot, 120);
    _pilot.Wait(3);
    _album.Take("tickets");

    // Nobody is served until all is cooked and a new queue has formed, so that the house fills up.
    for (const double end = Time::PreciseNow() + 25; !MissingFoods().empty() && Time::PreciseNow() < end;)
        if (!CookOrders(_pilot)) _pilot.Wait(0.25f);
    Dock(_pilot, TheCounter());
    // The result is ignored: if three customers are not queuing within 60 s, the picture is taken
    // with fewer.
    _pilot.Await([] { return CountOf(ECustomerStateType::WaitInQueue) >= 3; }, 60);
    _album.Take("queue");
    View("queue-side", {12.6f, 0, 13.4f}, {16, 1.3f, 16});

    WalkTo(_pilot, {18.2f, 0, 19}, Vec3(18.2f, 1.1f, 17));
    // Serves until no ticket can be served, with a pause after each for the game to move on.
    for (; ServableTicket(); _pilot.Wait(0.3f)) ServeTicket(_pilot);
    _pilot.Wait(1);
    _album.Take("pickup");
    WalkTo(_pilot, {22.4f, 0, 16}, Vec3(17.5f, 1.05f, 13));
    _pilot.Await([] { return CountOf(ECustomerStateType::Eat) > 0; }, 10);
    _pilot.Wait(2.5f);
    _album.Take("rush");
    View("rush-from-the-door", {17.6f, 0, 10.7f}, {17.6f, 1.3f, 17.6f});
    // Only the first customer found eating is shown, and none at all is no error. The loop must
    // end right after View, which runs frames in which the list of customers may change.
    for (const auto& customer : CustomerManager::Instance()->Customers()) {
        if (customer->State != ECustomerStateType::Eat) continue;
        const SceneObject& diner = *customer->Object();
        // The offsets are in the diner's own space, so the camera keeps its place beside the diner
        // whichever way the seat faces.
        View("diner", diner.PointToWorld({0.9f, 0, 1.3f}), diner.Position() + Axis::Up);
        break;
    }
}

void Tour::Dusk() {
    // Half past seven in the evening, minute 1170 of the day.
    PlayUntil([] { return TimeFlowManager::Instance()->CurrentTimeInMinutes() > 19.5f * 60; }, "the evening");
    View("street-dusk", Pavement, StreetFront);
    View("dining-dusk", {20.8f, 0, 16.4f}, {13, 1.3f, 11});
    PlayUntil(IsSummaryShown, "the summary");
    _pilot.Wait(1);
    _album.Take("summary");
}

// A blocked walk throws before the picture is taken, so none is saved from the wrong place.
void Tour::View(const std::string& name, Vec3 from, Vec3 towards) {
    FreeHands(_pilot);
    WalkTo(_pilot, from, towards);
    _pilot.Wait(0.3f);
    _album.Take(name);
}

void Tour::PlayUntil(const std::function<bool()>& condition, std::string_view what) {
    // The condition is tested before the first chore, so one that already holds costs no time. The
    // limit is tested only between chores, and a long chore can overrun it.
    for (const double end = Time::PreciseNow() + LongestWait; !condition(); _bot.DoChore())
        if (Time::PreciseNow() > end) throw Stuck(fmt::format("played in vain for {}", what));
}
