/*
 * Lays drinks on a tray of the pickup desk by hand and checks the selection, the tray's limit and
 * the spacing of its cells.
 */
#include "ServiceTest.h"
#include "kitchen/food/Food.h"
#include "kitchen/trays/Tray.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerSelectionMode.h"
#include "player/hands/PlayerTakeHandler.h"
#include "service/dining/PickupDesk.h"

using namespace Playtest;

namespace {

using TrayTest = ServiceTest;

TEST_F(TrayTest, FoodsAreLaidOnADeskTrayByHandAndCloseUpWhenOneIsTaken) {
    Start(StoredRush());
    PickupDesk& desk = First<PickupDesk>(FurnitureType::PickupDesk);
    Tray& tray = *desk.Trays().front();
    Player& player = *Player::Current();
    Dock(*pilot, desk);
    // Nothing is selected yet, so the tap only brings up the hint.
    pilot->Tap(*tray.Object());
    EXPECT_TRUE(pilot->Await([&] { return pilot->Shows("Select the food first!!"); }, 1));

    std::vector<Food*> drinks;
    // Each drink goes into the hand, is selected and then tapped onto the tray. Three fit, and the
    // fourth stays in the hand.
    for (int i = 0; i < 4; ++i) {
        drinks.push_back(Food::FromPool(FoodType::Coke));
        player.PlayerTakeHandler()->TakeObject(drinks.back(), false);
        // Lets the drink reach the hand before it is selected.
        pilot->Wait(0.6f);
        player.PlayerSelectionMode()->SetSelectedObject(drinks.back());
        pilot->Tap(*tray.Object());
        pilot->Wait(0.6f);
    }
    EXPECT_TRUE(pilot->Shows("Tray is full!!"));
    const auto cellOf = [&](const Food* food) { return tray.Object()->PointToLocal(food->Object()->Position()).x; };
    // The cells lie evenly about the tray's middle, so the first and third have opposite x and the
    // second is at 0.
    EXPECT_NEAR(cellOf(drinks[0]), -cellOf(drinks[2]), 1e-3);
    const float firstCell = cellOf(drinks[0]);

    tray.TakeFood(drinks[0]);
    // The others move up at once, without a frame: the second drink into the first cell, the third
    // into the middle.
    EXPECT_NEAR(cellOf(drinks[1]), firstCell, 1e-3);
    EXPECT_NEAR(cellOf(drinks[2]), 0, 1e-3);
    // The refused fourth drink and the one just taken off the tray.
    EXPECT_EQ(player.PlayerHandContainer()->HandContainer().size(), 2u);

    Undock(*pilot);
    EXPECT_EQ(player.PlayerSelectionMode()->SelectedObject(), nullptr);
    EXPECT_EQ(drinks[1]->Object()->Parent(), tray.Object());
}

} // namespace
