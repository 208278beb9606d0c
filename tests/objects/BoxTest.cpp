/*
 * Follows boxes through delivery, taking, opening, throwing, recycling and reloading. Tests act
 * mostly through the pilot, which touches, presses and walks as a player would, and then read the
 * box's position, its saved record or the buttons on show. Restarts check that what was saved
 * brings the same state back. Waits between an action and its check give movement and toasts time
 * to finish.
 */
#include "core/save/InteractionLogger.h"
#include "engine/app/Platform.h"
#include "engine/storage/Settings.h"
#include "objects/boxes/BoxSpawnManager.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "player/Player.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"

using namespace Engine;
using namespace Playtest;

namespace {

class BoxTest : public GameTest {
protected:
    // The reference belongs to the running game; after a Restart the box has to be looked up
    // again.
    Box& StartWithABox() {
        Start(StoredGame().StarterFurniture().IngredientBox(IngredientType::Cheese, 5, {18, 0, 19.6f}));
        return *Scene::FindFirst<Box>();
    }
};

TEST_F(BoxTest, ADeliveryIsStackedCountedAndSavedAtOnce) {
    Start(StoredGame());
    BoxSpawnManager::Instance()->SpawnFurnitureBox(FurnitureType::TableForTwo, 2);
    BoxSpawnManager::Instance()->SpawnIngredientBox(IngredientType::Patty, 8);
    // Checked before a frame has run, so spawning itself must write the record. Key index 1 is the
    // second box, saved at a height of 0.36, which is one furniture box above the floor.
    EXPECT_EQ(
        Settings::GetString("FurnitureBox_2_1"),
        R"({"_pos":{"x":22.2,"y":0.36,"z":19.6},"_angles":{"x":0,"y":0,"z":0},"_isOpen":false,"_isEmpty":false,"_furnitureType":7})");
    EXPECT_EQ(InteractionLogger::GetInteractionCount(InteractionCategory::Furniture, InteractionAction::Arrive), 2);
    EXPECT_EQ(InteractionLogger::GetInteractionCount(InteractionCategory::Ingredient, InteractionAction::Arrive,
                                                     IngredientType::Patty),
              8);
    pilot->Frame();

    Restart();
    // Eight seconds let the reloaded stack settle, so a leaning or toppling one shows up in the
    // checks below.
    pilot->Wait(8);
    const auto boxes = Scene::FindAll<Box>();
    ASSERT_EQ(boxes.size(), 10);
    float highest = 0;
    for (const Box* box : boxes) {
        EXPECT_LT(glm::distance(Flat(box->Object()->Position()), Vec3(22.2f, 0, 19.6f)), 0.2);
        highest = std::max(highest, box->Object()->Position().y);
    }
    // Two furniture boxes of 0.36 and seven of the eight ingredient boxes at 0.28 lie beneath the
    // top one: 0.72 + 1.96 = 2.68.
    EXPECT_NEAR(highest, 2 * 0.36 + 7 * 0.28, 0.1);
}

TEST_F(BoxTest, OnlyATouchThatBeginsAndEndsOnTheFocusedBoxTakesIt) {
    Box& box = StartWithABox();
    Reach(*pilot, *box.Object());
    const Vec2 on = Screen::Size() / 2.0f, beside = on + Vec2(400, 0);
    // The finger goes in one step, which the look panel does not turn into a look.
    for (auto [from, to] : {std::pair(on, beside), {beside, on}}) {
        pilot->Touch(0, FingerAction::Down, from);
        pilot->Frame();
        pilot->Touch(0, FingerAction::Up, to);
        pilot->Frame(2);
        ASSERT_TRUE(box.IsEnabled());
    }
    // This finger stays down in a corner while the box is tapped, which makes the tap a second
    // finger.
    pilot->Touch(0, FingerAction::Down, {140, 140});
    pilot->Frame();
    pilot->TapAt(on);
    pilot->LiftAll();
    EXPECT_FALSE(box.IsHeld()) << "only the first finger taps";

    // The same tap with no other finger down does take the box, so the refusals above were not due
    // to poor aim.
    pilot->TapAt(on);
    EXPECT_TRUE(box.IsHeld());
}

TEST_F(BoxTest, IsOpenedThrownAndFoundAgainAsItWasLeft) {
    Box& box = StartWithABox();
    TakeBox(*pilot, box);
    EXPECT_FALSE(pilot->CanPress("CloseButton"));
    pilot->Press("OpenButton");
    EXPECT_TRUE(pilot->CanPress("CloseButton"));
    // The player stands at z 19 and faces z 22, so the box should come to rest about 1.3 ahead of
    // him.
    WalkTo(*pilot, {14, 0, 19}, Vec3(14, 1.6f, 22));
    pilot->Press("ThrowButton");
    pilot->Wait(2);
    const Vec3 position = box.Object()->Position();
    EXPECT_LT(glm::distance(position, Vec3(14, 0, 20.3f)), 0.5);

    Restart();
    const Box* again = Scene::FindFirst<Box>();
    // A second of running time would reveal a reloaded box that drifts or falls from its saved
    // place.
    pilot->Wait(1);
    EXPECT_TRUE(again->IsOpen());
    EXPECT_LT(glm::distance(again->Object()->Position(), position), 0.1);
}

TEST_F(BoxTest, ThrownAtAWallItStaysOnThePlayersSide) {
    Box& box = StartWithABox();
    // Level, upward and downward throws at the wall. Each pass fetches the box from where the
    // previous throw left it.
    for (Vec3 outward : {Vec3(1, 0, 0), Vec3(1, 0.8f, 0.3f), Vec3(1, -1, -0.3f)}) {
        TakeBox(*pilot, box);
        WalkTo(*pilot, {23, 0, 20.4f});
        LookAt(*pilot, Player::Current()->FpsBodyAnchor()->Position() + outward);
        pilot->Press("ThrowButton");
        pilot->Wait(2);
        EXPECT_LT(box.Object()->Position().x, 22.9);
        EXPECT_NEAR(box.Object()->Position().y, 0, 0.3);
    }
}

TEST_F(BoxTest, LeavesTheHandsInThePoseItWasHeldIn) {
    Box& box = StartWithABox();
    TakeBox(*pilot, box);
    LookAt(*pilot, Player::Current()->FpsBodyAnchor()->Position() + Vec3(-1, -1, 0));
    const Vec3 held = box.Object()->Up();
    // Without a clear tilt, a box that was set upright on release would pass the final check too.
    ASSERT_GT(Engine::AngleBetween(held, Axis::Up), 20) << "looking down tilts it";

    pilot->Press("ThrowButton");
    // Compared straight after the throw, before the fall has time to turn the box.
    EXPECT_LT(Engine::AngleBetween(box.Object()->Up(), held), 5);
}

TEST_F(BoxTest, RecyclingDeletesItAndLeavesTheNextBoxAlone) {
    Start(StoredGame().IngredientBox(IngredientType::Cheese, 5, {18, 0, 19.6f}));
    Box* box = Scene::FindFirst<Box>();
    TakeBox(*pilot, *box);
    RecycleBox(*pilot);
    // Recycling must delete the saved record, or a restart would bring the box back.
    EXPECT_FALSE(Settings::HasKey("IngredientBox_3_0"));

    BoxSpawnManager::Instance()->SpawnIngredientBox(IngredientType::Onion, 1);
    const auto boxes = Scene::FindAll<Box>();
    // The recycled box is still found in the scene, so the new one is picked out by comparing
    // pointers.
    Box* next = boxes[0] == box ? boxes[1] : boxes[0];
    // The next box is taken while the first is still being recycled; the end of that must not
    // empty the player's hands.
    next->Interact();
    pilot->Wait(0.6f);
    EXPECT_TRUE(pilot->Shows("Item Recycled!!"));
    EXPECT_FALSE(box->Object()->IsActive());
    EXPECT_TRUE(next->IsHeld() && pilot->CanPress("ThrowButton"));

    // The new cheese box reuses the recycled object, which has to be back at full scale and at the
    // delivery spot. The onion box is in the player's hands, so this one lands on the floor.
    BoxSpawnManager::Instance()->SpawnIngredientBox(IngredientType::Cheese, 1);
    pilot->Wait(1);
    ASSERT_TRUE(box->Object()->IsActive());
    EXPECT_LT(glm::distance(box->Object()->WorldScale(), Vec3(1)), 1e-4);
    EXPECT_LT(glm::distance(box->Object()->Position(), Vec3(22.2f, 0, 19.6f)), 0.02);
}

} // namespace
