/*
 * Moves the player into and out of stations, and boxes into and out of his hands, by walking,
 * tapping and pressing the HUD's buttons. The skills keep no state of their own: they ask the game
 * what is entered, open or held, so they can start from whatever the last skill left behind. Dock
 * and TakeBox go through FreeHands, which begins with Undock, which in turn closes windows and
 * finishes an open payment. What is missing, such as a box to open, is reported by throwing Stuck.
 */
#include "playtest/skills/Handling.h"

#include "core/ui/UIManager.h"
#include "engine/ui/UiSurvey.h"
#include "objects/boxes/Box.h"
#include "objects/boxes/BoxInteract.h"
#include "objects/fridges/BoxFridge.h"
#include "objects/furniture/EnterableInteract.h"
#include "objects/furniture/TrashCan.h"
#include "objects/placement/AreaManager.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Restaurant.h"
#include "playtest/skills/Serving.h"
#include "playtest/skills/Stocking.h"
#include "playtest/skills/Walking.h"

namespace Playtest {
namespace {

InGameUI& Hud() {
    return *UIManager::InGameUI();
}

void PressWhenShown(Pilot& pilot, Engine::Button* button) {
    pilot.Await([&] { return pilot.CanPress(button); }, 1);
    pilot.Press(button);
}

/// An unfolded list closes by a tap outside it, the developer panel by the button that opened it.
bool ClosesAWindow(SceneObject& control) {
    return control.Name() == "Close" || control.Name() == "Outside" ||
           (control.Name() == "CheatButton" && control.Find("../Panel")->IsActive());
}

TrashCan& StaffTrashCan() {
    TrashCan* can = TheStore().GetFirstStaffTrashCan();
    if (!can) throw Stuck("the restaurant has no staff trash can");
    return *can;
}

// Each round first drops the box that the round before brought out, then takes the next. With two
// boxes behind the wanted one it needs three rounds and leaves two on the floor.
void TakeFromFridge(Pilot& pilot, Box& box, BoxFridge& fridge) {
    // The fridge gives its last box first.
    while (!box.IsHeld()) {
        DropBox(pilot);
        Reach(pilot, *fridge.Object());
        PressWhenShown(pilot, Hud().TakeButton());
        pilot.WaitUntil([] { return HeldBox() != nullptr; }, 1, "a box from the fridge");
    }
}

} // namespace

void Dock(Pilot& pilot, Furniture& station) {
    const auto* docking = station.Get<EnterableInteract>();
    if (!docking) throw Stuck(station.Object()->Path() + " is no station to dock at");
    // A station that is already entered gets no second tap, but the wait below still runs, so a
    // glide that has begun is seen through to its end.
    if (!docking->IsEntered()) {
        FreeHands(pilot);
        Reach(pilot, *station.Object());
        pilot.Tap(*station.Object());
    }
    pilot.WaitUntil([&] { return docking->IsEntered() && Player::Current()->CurrentEnteredFurniture() == &station; }, 2,
                    "the docking at " + station.Object()->Path());
}

std::optional<Vec2> PointOnACloseButton() {
    // A matching control that offers no point to tap is passed over, and the search goes on with
    // the next.
    for (const Engine::UiSurvey::Item& control : Engine::UiSurvey::Controls())
        if (ClosesAWindow(*control.object))
            if (auto point = Engine::UiSurvey::PointOn(*control.object)) return point;
    return std::nullopt;
}

bool CloseWindows(Pilot& pilot) {
    constexpr int MostWindows = 5;
    int closed = 0;
    // The point is looked up anew after each tap, since the window that closed may have covered
    // another. Five taps are allowed; if a sixth is called for, this throws instead of looping
    // forever.
    while (const auto point = PointOnACloseButton()) {
        if (++closed > MostWindows) throw Stuck("a window does not close");
        pilot.TapAt(*point);
        pilot.Wait(0.3f);
    }
    return closed > 0;
}

void Undock(Pilot& pilot) {
    // The computer opens only at the end of the glide to its desk.
    if (EnterableInteract::Current()) pilot.Await([] { return Player::Current()->CurrentEnteredFurniture(); }, 1);
    CloseWindows(pilot);
    // The payment has to be finished before the leave button can be pressed, so this order
    // matters.
    if (IsPaymentOpen()) TakePayment(pilot);
    if (EnterableInteract::Current()) PressWhenShown(pilot, Hud().LeaveButton());
    pilot.WaitUntil([] { return !EnterableInteract::Current() && !Player::Current()->CurrentEnteredFurniture(); }, 2,
                    "the step back from the station");
}

Box* HeldBox() {
    for (Box* box : Player::Current()->HandAnchor()->GetAllInChildren<Box>())
        if (box->IsHeld()) return box;
    return nullptr;
}

void TakeBox(Pilot& pilot, Box& box) {
    // A box in the hands has to return here, because FreeHands would drop it.
    if (box.IsHeld()) return;
    FreeHands(pilot);
    if (auto* fridge = box.Object()->GetInParents<BoxFridge>()) return TakeFromFridge(pilot, box, *fridge);
    Reach(pilot, *box.Object());
    PressWhenShown(pilot, Hud().TakeButton());
    pilot.WaitUntil([&] { return box.IsHeld(); }, 1, "the box to come into the hands");
}

void OpenBox(Pilot& pilot) {
    const Box* box = HeldBox();
    if (!box) throw Stuck("there is no box in the hands to open");
    if (!box->IsOpen()) PressWhenShown(pilot, Hud().OpenButton());
}

void DropBox(Pilot& pilot) {
    const Box* box = HeldBox();
    if (!box) return;
    // At a fridge there is no throw button, and at a trash can it would recycle the box.
    constexpr int Quarters = 4;
    // Turns right by a quarter at a time until the box can be thrown with no trash can in its way.
    // Waiting two ray intervals before each test lets the box's ray catch up with the new
    // direction.
    for (int turn = 0; turn < Quarters; ++turn) {
        pilot.Wait(2 * box->RayCheckInterval());
        if (pilot.CanPress(Hud().ThrowButton()) && !box->BoxInteract()->FoundTrashCan()) break;
        const SceneObject& body = *Player::Current()->FpsBodyAnchor();
        LookAt(pilot, body.Position() + body.Right());
    }
    pilot.Press(Hud().ThrowButton());
    pilot.Wait(0.5f);
}

void RecycleBox(Pilot& pilot) {
    const Box* box = HeldBox();
    if (!box) throw Stuck("there is no box in the hands to recycle");
    AimBoxAt(pilot, StaffTrashCan(), [&] { return box->BoxInteract()->FoundTrashCan(); });
    PressWhenShown(pilot, Hud().ThrowButton());
}

// Undocking comes first, since the walks below need a player who can move. A held box goes before
// the loose items, which are then offered to the stations.
void FreeHands(Pilot& pilot) {
    Undock(pilot);
    if (const Furniture* piece = CarriedPiece(); piece && AreaManager::Instance()->GetEmptyArea(piece->Type()))
        PlaceCarriedPiece(pilot);
    DropBox(pilot);
    // Each call of PlaceCarried puts down all that its station takes, so the loop ends once no
    // standing piece has room for anything carried. The trash can gets only what is left.
    const PlayerHandContainer& hands = *Player::Current()->PlayerHandContainer();
    while (Furniture* station = StationForCarried()) PlaceCarried(pilot, *station);
    if (!hands.IsEmpty()) Reach(pilot, *StaffTrashCan().Object());
    while (!hands.IsEmpty()) PressWhenShown(pilot, Hud().ThrowButton());
}

void AimBoxAt(Pilot& pilot, Furniture& piece, const std::function<bool()>& until) {
    const Box* box = HeldBox();
    if (!box) throw Stuck("there is no box in the hands to aim");
    // The box's own layer mask and ray distance are used, so that the aim is judged by the box's
    // reach and not by the player's.
    AimAt(pilot, *piece.Object(), box->RayLayerMask(), box->RayDistance(), until);
}

} // namespace Playtest
