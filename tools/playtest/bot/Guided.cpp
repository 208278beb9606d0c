/*
 * Plays the tutorial and the quests by turning the name of the current step into a move.
 * CurrentLesson gives the name, FollowLesson looks it up in Moves and runs what it finds, and
 * Finish repeats that until the step is over or its time is up. A move may thus run several times
 * for one step, so the moves look at the hands, the grill and the payment afresh. PlayQuests plays
 * out the tutorial first and then leaves the work to the bot's chores. Stuck is thrown for missing
 * furniture, an unknown step name or a step that takes too long.
 */
#include "playtest/bot/Guided.h"

#include <fmt/core.h>

#include "core/data/Records.h"
#include "core/ui/UIManager.h"
#include "engine/app/Platform.h"
#include "engine/scene/Time.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/furniture/TrashCan.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Burgers.h"
#include "playtest/skills/Cookers.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Shopping.h"
#include "playtest/skills/Stocking.h"
#include "playtest/skills/Walking.h"
#include "service/checkout/Counter.h"
#include "service/orders/OrderManager.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialManager.h"

using namespace Engine;

namespace Playtest {
namespace {

/// In game seconds.
constexpr float LongestLesson = 400, LongestQuest = 3600;
constexpr float CustomerPatience = 120;

// Looks the piece up again at each call and throws when there is none, so the moves can use the
// reference without a null check.
template <class T, FurnitureType Type>
T& The() {
    if (T* piece = First<T>(Type)) return *piece;
    throw Stuck(fmt::format("the restaurant has no {}", EnumName(Type)));
}
constexpr auto TheStand = The<CookingStand, FurnitureType::CookingStand>;
constexpr auto TheGrill = The<Grill, FurnitureType::Grill>;
constexpr auto TheCounter = The<Counter, FurnitureType::Counter>;

/// One with patties in it if there is any.
IngredientBox& ThePattyBox() {
    if (IngredientBox* box = FindBox(IngredientType::Patty)) return *box;
    // With no patties left, the first box of whatever kind will do for the steps that just need
    // one in hand.
    if (IngredientBoxes().empty()) throw Stuck("there is no box");
    return *IngredientBoxes().front();
}

void Approach(Pilot& pilot, Furniture& piece) {
    FreeHands(pilot);
    Reach(pilot, *piece.Object());
}

void Walk(Pilot& pilot) {
    Undock(pilot);
    // The point lies 1.5 units along the piece's own negative z axis, so it turns with the piece.
    // The step may end during this walk, which is why its name is checked before the second one.
    WalkTo(pilot, TheCounter().Object()->PointToWorld({0, 0, -1.5f}));
    if (CurrentLesson() == "Walk") WalkTo(pilot, TheGrill().Object()->PointToWorld({0, 0, -1.5f}));
}

void Look(Pilot& pilot) {
    Undock(pilot);
    // On a screen 1920 wide, the finger goes from x = 960 to x = 1152 at the same height.
    const Vec2 middle = Screen::Size() * 0.5f;
    pilot.Drag(middle, middle * Vec2(1.2f, 1), 0.5f);
}

void AddLayer(Pilot& pilot, IngredientType type) {
    StackLayers(pilot, TheStand(), {type});
    // Gives the step time to notice the layer. If it still seemed in progress, Finish would repeat
    // the move and stack another.
    pilot.Wait(0.5f);
}

// A payment that is already open is completed first, so that a new one can begin. The new one
// stays open for the step that follows.
void TapMoney(Pilot& pilot) {
    if (IsPaymentOpen()) TakePayment(pilot);
    BeginPayment(pilot, CustomerPatience);
}

// Does the first thing that applies, one per call. When orders exist but nothing is missing or
// ready to serve, it does nothing and the next repeat looks again.
void Sell(Pilot& pilot) {
    if (IsPaymentOpen()) return TakePayment(pilot);
    if (ServableTicket()) return ServeTicket(pilot);
    if (!MissingFoods().empty()) return StackBurger(pilot, TheStand(), FoodType::BBurger);
    if (OrderManager::Instance()->GetOrderCount() == 0) TakePayment(pilot, CustomerPatience);
}

void OrderPatties(Pilot& pilot) {
    if (Cash() >= RecordOf<Statics::IngredientData>(IngredientType::Patty).price)
        return BuyIngredients(pilot, {{IngredientType::Patty, 1}});
    // FollowLesson leaves the windows open for this move, so they are closed here before the bot
    // goes to earn the price. Repeats go on selling until the cash suffices.
    CloseWindows(pilot);
    Sell(pilot);
}

void PickUpBox(Pilot& pilot) {
    FreeHands(pilot);
    TakeBox(pilot, ThePattyBox());
}

void AimBoxAtGrill(Pilot& pilot) {
    TakeBox(pilot, ThePattyBox());
    OpenBox(pilot);
    AimBoxAt(pilot, TheGrill(), [] { return TheGrill().IsEnabled(); });
}

void UnpackPatties(Pilot& pilot) {
    // A full grill has no room for the box's patties. Whatever is cooking gets up to 30 seconds to
    // finish, and the cooked patties are then taken off to make room.
    if (RoomIn(TheGrill()) == 0) {
        FreeHands(pilot);
        pilot.WaitUntil([] { return !IsCooking(TheGrill()); }, 30, "the grill to finish");
        TakeCookedPatties(pilot, TheGrill());
    }
    Unpack(pilot, ThePattyBox(), TheGrill());
}

/// Works the grill until the hands hold patties. False when none is left in the house.
bool FetchPatties(Pilot& pilot) {
    Grill& grill = TheGrill();
    // Whatever the hands hold counts as success, so a repeated move does not work the grill again.
    if (!Player::Current()->PlayerHandContainer()->IsEmpty()) return true;
    // Refill is reached just when the grill has neither cooked nor raw patties, and 0 from it
    // means that no patty could be added.
    if (CookedCount(grill) + RawCount(grill) == 0 && Refill(pilot, grill) == 0) return false;
    if (CookedCount(grill) == 0 && CanStart(grill)) StartCooking(pilot, grill);
    pilot.WaitUntil([&] { return CookedCount(grill) > 0; }, 30, "a cooked patty");
    return TakeCookedPatties(pilot, grill) > 0;
}

void TakePatties(Pilot& pilot) {
    // Full hands would make FetchPatties return at once without taking anything from the grill.
    FreeHands(pilot);
    if (FetchPatties(pilot)) return;
    Dock(pilot, TheGrill());
    pilot.Press(UIManager::InGameUI()->TakeButton());
}

void CarryPatties(Pilot& pilot) {
    // The result is ignored, because the walk to the stand is made with or without patties.
    FetchPatties(pilot);
    Undock(pilot);
    Reach(pilot, *TheStand().Object());
}

void Restock(Pilot& pilot) {
    if (FetchPatties(pilot)) {
        PlaceCarried(pilot, TheStand());
        return;
    }
    // Restarts have lost every patty, but the empty box still brings the button up.
    AimBoxAtGrill(pilot);
    pilot.Press(UIManager::InGameUI()->PlaceButton());
}

void AimBoxAtTrashCan(Pilot& pilot) {
    // A box already in hand is kept, so that a repeat does not fetch another.
    if (!HeldBox()) PickUpBox(pilot);
    TrashCan& can = *TheStore().GetFirstStaffTrashCan();
    AimBoxAt(pilot, can, [&] { return can.IsEnabled(); });
}

void Recycle(Pilot& pilot) {
    if (!HeldBox()) PickUpBox(pilot);
    RecycleBox(pilot);
}

/// By the names of the steps in templates/tutorial/steps.json.
const std::map<std::string, void (*)(Pilot&), std::less<>> Moves{
    {"Walk", Walk},
    {"Look", Look},
    {"Find Stand", [](Pilot& pilot) { Approach(pilot, TheStand()); }},
    {"Use Stand", [](Pilot& pilot) { Dock(pilot, TheStand()); }},
    {"Bottom Bun", [](Pilot& pilot) { AddLayer(pilot, IngredientType::Bread); }},
    {"Patty", [](Pilot& pilot) { AddLayer(pilot, IngredientType::Patty); }},
    {"Top Bun", [](Pilot& pilot) { AddLayer(pilot, IngredientType::Bread); }},
    {"Second Burger", [](Pilot& pilot) { StackBurger(pilot, TheStand(), FoodType::BBurger); }},
    {"Open Sign", OpenSign},
    {"Find Counter", [](Pilot& pilot) { Approach(pilot, TheCounter()); }},
    {"Take Cash", TapMoney},
    {"Give Change", [](Pilot& pilot) { TakePayment(pilot, CustomerPatience); }},
    {"Take Card", TapMoney},
    {"Type Total", [](Pilot& pilot) { TakePayment(pilot, CustomerPatience); }},
    {"Serve", Sell},
    {"Use Computer", OpenComputer},
    {"Order Patties", OrderPatties},
    {"Take Box", PickUpBox},
    {"Find Grill", AimBoxAtGrill},
    {"Unpack", UnpackPatties},
    {"Cook", [](Pilot& pilot) { StartCooking(pilot, TheGrill()); }},
    {"Take Patties", TakePatties},
    {"Carry Patties", CarryPatties},
    {"Restock", Restock},
    {"Find Trash Can", AimBoxAtTrashCan},
    {"Recycle", Recycle},
};

/// Repeats the move until the current step is over.
void Finish(float limit, const std::function<void()>& move) {
    // The pointer holds on to this step, so the loop ends with it even if another has become the
    // current one. The clock is read between moves: a long move can overrun the limit, and a step
    // that is already over gets no move.
    const TutorialBase* step = TutorialManager::Instance()->CurrentStep();
    for (const double end = Time::PreciseNow() + limit; step->IsInProgress(); move())
        if (Time::PreciseNow() > end) throw Stuck(fmt::format("'{}' does not complete", step->Object()->Name()));
}

} // namespace

std::string CurrentLesson() {
    const TutorialManager& manager = *TutorialManager::Instance();
    return manager.HaveQuestsBegun() || !manager.CurrentStep() ? "" : manager.CurrentStep()->Object()->Name();
}

bool AreQuestsDone() {
    const TutorialManager& manager = *TutorialManager::Instance();
    // Both a missing step and one that is no longer in progress count as the end, but not before
    // the quests have begun.
    return manager.HaveQuestsBegun() && !(manager.CurrentStep() && manager.CurrentStep()->IsInProgress());
}

void FollowLesson(Pilot& pilot) {
    const auto move = Moves.find(CurrentLesson());
    // A step that is added to the tutorial needs an entry in Moves under exactly its name, or the
    // bot stops here.
    if (move == Moves.end()) throw Stuck(fmt::format("the bot does not know the step '{}'", CurrentLesson()));
    // Ordering patties needs the computer that the step before it has opened.
    if (move->second != OrderPatties) CloseWindows(pilot);
    if (CarriedPiece()) PlaceCarriedPiece(pilot);
    move->second(pilot);
    pilot.Wait(0.2f);
}

// If the step named by until has already passed, this plays on to the end of the tutorial.
void PlayTutorial(Pilot& pilot, std::string_view until) {
    Bot bot(pilot);
    while (!CurrentLesson().empty() && CurrentLesson() != until)
        Finish(LongestLesson, [&] { bot.Attempt([&] { FollowLesson(pilot); }); });
}

// The bot sells, buys and places all that the quests ask for in the ordinary course of its days.
void PlayQuests(Pilot& pilot) {
    // Returns at once when the quests have begun, as CurrentLesson is empty by then.
    PlayTutorial(pilot);
    Bot bot(pilot);
    while (!AreQuestsDone()) Finish(LongestQuest, [&] { bot.DoChore(); });
}

} // namespace Playtest
