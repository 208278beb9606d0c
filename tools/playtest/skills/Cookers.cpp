/*
 * Works the grill, the fryer and the drink dispenser through the same controls that a player has.
 * The counting functions add up a measure over a cooker's containers and touch nothing. The
 * working ones dock first, test whether a press can succeed, press, and then wait for the game to
 * show the effect before the next press. What they return is therefore the number of effects seen,
 * not of taps tried.
 */
#include "playtest/skills/Cookers.h"

#include "core/ui/UIManager.h"
#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/station/CookTimer.h"
#include "kitchen/station/CookerContainer.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Stocking.h"

namespace Playtest {
namespace {

constexpr float Reaction = 1;
/// Between two presses of one button, about as fast as a thumb goes.
constexpr float Beat = 0.12f;

template <class Measure>
int SumOver(const Cooker& cooker, Measure measure) {
    int sum = 0;
    // The containers are numbered from 0 without gaps, and the first null ends the loop. A measure
    // that returns a bool adds 1 for true, which lets `IsCooking` and `CanStart` use the sum as
    // "at least one".
    for (int i = 0; const CookerContainer* container = cooker.ContainerAt(i); ++i) sum += measure(*container);
    return sum;
}

/// Presses a HUD button while `canGoOn` holds; each press must raise `count`.
int PressRepeatedly(Pilot& pilot, const Component* button, int most, const std::function<bool()>& canGoOn,
                    const std::function<int()>& count, std::string_view what) {
    int done = 0;
    for (; done < most && canGoOn(); ++done) {
        // Read anew before each press, so that only a rise after this press counts as its effect.
        const int before = count();
        pilot.Press(button);
        pilot.WaitUntil([&] { return count() > before; }, Reaction, what);
        // Without this pause the next press could follow in the very frame in which the count
        // rose.
        pilot.Wait(Beat);
    }
    return done;
}

} // namespace

int RawCount(const Cooker& cooker) {
    // A batch does not count its raw pieces, so they are what is left of the occupied slots: 6
    // occupied and 2 cooked make 4 raw.
    return SumOver(cooker, [](const CookerContainer& batch) { return batch.OccupiedCount() - batch.CookedCount(); });
}

int CookedCount(const Cooker& cooker) {
    return SumOver(cooker, [](const CookerContainer& batch) { return batch.CookedCount(); });
}

bool IsCooking(const Cooker& cooker) {
    return SumOver(cooker, [](const CookerContainer& batch) { return batch.Timer()->IsCooking(); }) > 0;
}

bool CanStart(const Cooker& cooker) {
    return SumOver(cooker, [](const CookerContainer& batch) { return batch.Timer()->CanButtonCook(); }) > 0;
}

int RoomIn(const StockedStation& station) {
    int room = 0;
    for (const IngredientContainer* container : station.Containers()) {
        const int held = container->OccupiedCount();
        // Only a Sub container can be topped up; others take pieces only when empty. With a
        // capacity of 6 and 2 inside, a Sub container adds 4 and another adds 0; an empty one adds
        // 6 either way.
        if (held == 0 || container->CategoryType() == IngredientCategoryType::Sub)
            room += container->ContainerCapacity() - held;
    }
    return room;
}

int Refill(Pilot& pilot, StockedStation& station, int most) {
    // The first container decides which ingredient is fetched, so the station must have at least
    // one.
    IngredientBox* box = FindBox(station.Containers().front()->Type());
    // Decided before anything is picked up, so that a return of 0 here leaves the player where
    // they were.
    if (!box || RoomIn(station) == 0) return 0;
    const int moved = Unpack(pilot, *box, station, most);
    // The box is put away even when pieces are left in it, which frees the hands for the next job.
    PutBoxAway(pilot);
    return moved;
}

int StartCooking(Pilot& pilot, Cooker& cooker) {
    Dock(pilot, cooker);
    int started = 0;
    for (int i = 0; const CookerContainer* container = cooker.ContainerAt(i); ++i) {
        CookTimer& timer = *container->Timer();
        // Skips plates or baskets that have nothing to start or are under way. With two of them
        // and one already cooking, the result is at most 1.
        if (!timer.CanButtonCook()) continue;
        pilot.Tap(*timer.Object());
        pilot.WaitUntil([&] { return timer.IsCooking(); }, Reaction, "the batch to start cooking");
        ++started;
    }
    return started;
}

int TakeCookedPatties(Pilot& pilot, Grill& grill, int most) {
    Dock(pilot, grill);
    const PlayerHandContainer& hands = *Player::Current()->PlayerHandContainer();
    // Asked again before each press, as both sides change: the patties run out or the hands fill
    // up. With 2 items in hands that hold 4, and 3 cooked patties waiting, it stops after 2.
    const auto canTake = [&] {
        return grill.GetContainer(IngredientCategoryType::Main, IngredientType::Patty, false) &&
               hands.Count() < hands.HandContainerMaxAmount();
    };
    const int taken = PressRepeatedly(
        pilot, UIManager::InGameUI()->TakeButton(), most, canTake, [&] { return hands.Count(); },
        "a cooked patty to come into the hands");
    // The other jobs stay docked, but patties have to be carried away.
    Undock(pilot);
    return taken;
}

int PackFries(Pilot& pilot, PotatoFryer& fryer, int most) {
    PotatoWarmer& warmer = *fryer.Warmer();
    Dock(pilot, warmer);
    // A press needs both fries in the pile and a free place on the shelf; otherwise the shelf's
    // count would not rise and the wait after the press would be in vain.
    const auto canPack = [&] { return warmer.GetPotatoAmount() > 0 && !warmer.Shelf()->IsFullStorage(); };
    return PressRepeatedly(
        pilot, UIManager::InGameUI()->PackageButton(), most, canPack, [&] { return warmer.Shelf()->Count(); },
        "a portion of fries to be packed");
}

int PourDrinks(Pilot& pilot, DrinkDispenser& dispenser, int most) {
    Dock(pilot, dispenser);
    int started = 0;
    for (DrinkDispenserButton* button : dispenser.Buttons()) {
        // Once `most` pours have started, the remaining buttons are passed over; with 0, none is
        // tapped.
        if (started == most || !button->CanPour()) continue;
        pilot.Tap(*button->Object());
        // Waits for the pour to begin, not to end, so several drinks can run at once.
        pilot.WaitUntil([&] { return button->IsPouring(); }, Reaction, "the drink to pour");
        ++started;
    }
    return started;
}

} // namespace Playtest
