/*
 * Follows ingredient boxes from delivery to recycling: carried, opened, unpacked into a station,
 * stored in a fridge and thrown away. The tests work through the HUD's buttons, since a button
 * that can or cannot be pressed is how a box, a station or a fridge shows what it allows. Pieces
 * are counted in the box, in the station and in the store's registry, often across a restart, so
 * that one on its way is neither lost nor doubled. Steps that must be refused end in a `Stuck`
 * exception from the pilot, and the toast names the reason.
 */
#include "core/data/DataBase.h"
#include "core/save/InteractionLogger.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Settings.h"
#include "kitchen/KitchenTest.h"
#include "kitchen/grill/Grill.h"
#include "objects/boxes/BoxSpawnManager.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/fridges/BoxFridge.h"
#include "objects/fridges/Fridge.h"
#include "objects/placement/AreaManager.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Thumbs.h"

using namespace Playtest;
using namespace testing;
using enum IngredientType;

namespace {

const Vec3 OnTheFloor{14, 0, 19.5f};

class IngredientBoxTest : public KitchenTest {
protected:
    // The box is looked up anew on every call, so the same index can be used again after a restart
    // has rebuilt the boxes.
    static IngredientBox& Box(int index = 0) { return *IngredientBoxes().at(index); }
    static InGameUI& Hud() { return *UIManager::InGameUI(); }
    static int Registered(IngredientType type) {
        return StoreManager::Instance()->Store()->IngredientTypeDict[type].Count();
    }
};

TEST(IngredientBoxDataTest, TheRecordHasItsStoredFormAndUnsoundOnesAreRefused) {
    IngredientBoxData data;
    // Positions are stored with two decimals, so 1.254 becomes 1.25, and the ingredient is stored
    // as its number, 6 for cheese.
    data.SetData({1.254f, 0, 3}, {0, 90.5f, 0}, true, false, Cheese, 7, 2, 1);
    const std::string text =
        R"({"_pos":{"x":1.25,"y":0,"z":3},"_angles":{"x":0,"y":90.5,"z":0},"_isOpen":true,)"
        R"("_isEmpty":false,"_ingredientType":6,"_elementCount":7,"_parentId":2,"_indexFromParent":1})";
    EXPECT_EQ(data.GetJson(), text);
    EXPECT_EQ(IngredientBoxData::FromJson(text).value().GetJson(), text);
    // A record without a known numeric ingredient type is refused: a missing type, 42, and "6" as
    // text all fail.
    for (const char* broken : {"", "{", "{}", R"({"_ingredientType":42})", R"({"_ingredientType":"6","_pos":3})"})
        EXPECT_FALSE(IngredientBoxData::FromJson(broken)) << broken;
    // A malformed position alone does not spoil the record; the type and the count are still read.
    EXPECT_EQ(IngredientBoxData::FromJson(R"({"_ingredientType":6,"_pos":3,"_elementCount":7})").value().ElementCount(),
              7);
}

TEST_F(IngredientBoxTest, ADeliveredBoxOfEveryKindIsSavedAtOnceAndHoldsWhatWasPaidFor) {
    Start(StoredGame());
    for (const auto* row : Statics::DataBase::GetValues<Statics::IngredientData>())
        BoxSpawnManager::Instance()->SpawnIngredientBox(static_cast<IngredientType>(row->id), 1);
    // No frame has passed since the deliveries, so each box must already be in the save when the
    // spawning call returns.
    EXPECT_THAT(pilot->Check(), IsEmpty());
    pilot->Frame();
    Restart();
    for (const auto* row : Statics::DataBase::GetValues<Statics::IngredientData>())
        EXPECT_EQ(PiecesInBoxes(static_cast<IngredientType>(row->id)), row->pieceCount) << row->name;
}

TEST_F(IngredientBoxTest, PiecesGoOneByOneIntoTheStandUntilItIsFullOrTheBoxIsEmpty) {
    Start(WithStand({0, 0, 9}).IngredientBox(Cheese, 5, OnTheFloor));
    TakeBox(*pilot, Box());
    EXPECT_TRUE(pilot->Shows("Box : 5 items"));
    WalkTo(*pilot, {15.7f, 0, 20.4f}, Stand().Object()->Position() + Vec3(0, 1, 0));
    pilot->Wait(0.3f);
    EXPECT_FALSE(pilot->CanPress(Hud().PlaceButton())) << "the box is closed";

    EXPECT_EQ(Unpack(*pilot, Box(), Stand(), 1), 1);
    Restart(); // with that slice in the air
    // The slice in flight already belongs to the stand: 9 + 1 there and 5 - 1 in the box, which
    // also remembers that it was open.
    EXPECT_EQ(Stock()[2], 10);
    EXPECT_EQ(Box().PieceCount(), 4);
    EXPECT_TRUE(Box().IsOpen());

    pilot->Wait(1);
    // The stand takes twelve slices, so two of the four fit and two stay in the box.
    EXPECT_EQ(Unpack(*pilot, Box(), Stand()), 2);
    pilot->Wait(0.3f);
    EXPECT_FALSE(pilot->CanPress(Hud().PlaceButton())) << "the stand is full";
    EXPECT_TRUE(pilot->Shows("Box : 2 items"));
}

TEST_F(IngredientBoxTest, AnEmptiedBoxStaysEmptyAndIsGoodOnlyForRecycling) {
    Start(StoredGame().StarterFurniture().IngredientBox(Patty, 2, OnTheFloor));
    EXPECT_EQ(Unpack(*pilot, Box(), The<Grill>()), 2);
    pilot->Press(Hud().PlaceButton());
    EXPECT_TRUE(pilot->Shows("Box is empty!!"));

    Restart();
    // An emptied box is saved as empty. It must not come back filled, and the fridge has to refuse
    // it.
    pilot->Wait(1);
    EXPECT_TRUE(Box().IsEmpty());
    EXPECT_EQ(Box().PieceCount(), 0);
    EXPECT_THROW(StoreInFridge(*pilot, Box(), The<BoxFridge>()), Stuck);
    EXPECT_TRUE(pilot->Shows("Box is empty!!"));

    RecycleBox(*pilot);
    EXPECT_TRUE(pilot->Shows("Item Recycled!!"));
    Restart();
    EXPECT_THAT(IngredientBoxes(), IsEmpty());
    // The box's record is gone from the settings as well, so no later start can bring it back.
    EXPECT_FALSE(Engine::Settings::HasKey("IngredientBox_3_0"));
}

TEST_F(IngredientBoxTest, ARecycledBoxFreesItsPiecesAndLeavesTheNextBoxAlone) {
    Start(StoredGame().IngredientBox(Onion, 5, OnTheFloor).IngredientBox(Bread, 3, OnTheFloor + Vec3(1, 0, 0)));
    // References are held here because the box is switched off and reused within the test, and it
    // has to be recognised as the same object.
    const Engine::Ref<IngredientBox> recycled = &Box(0), next = &Box(1);
    TakeBox(*pilot, *recycled);
    RecycleBox(*pilot);
    EXPECT_EQ(Registered(Onion), 0);
    // The pieces leave the registry at once, but the box itself is still active for a moment. The
    // next box is picked up in just that time.
    ASSERT_TRUE(recycled->Object()->IsActive());
    next->Interact();

    pilot->Wait(1);
    EXPECT_FALSE(recycled->Object()->IsActive());
    // When the recycled box finally goes, it must not take away the buttons or the held state of
    // the box now in hand.
    EXPECT_TRUE(pilot->CanPress(Hud().OpenButton()));
    EXPECT_TRUE(pilot->CanPress(Hud().ThrowButton()));
    EXPECT_FALSE(Player::Current()->PlayerInteract()->IsInteracting());

    // The same object serves the next delivery, as good as new.
    BoxSpawnManager::Instance()->SpawnIngredientBox(Onion, 1);
    EXPECT_EQ(FindBox(Onion), recycled);
    // The count is that of a new delivery, twelve, and not the five that the box held before.
    EXPECT_EQ(Registered(Onion), 12);
    EXPECT_THAT(recycled->Object()->WorldScale(), IsNear(Vec3(1), 0.001f));
}

TEST_F(IngredientBoxTest, BoxesGoIntoTheirOwnFridgeAndComeOutLastFirst) {
    // Both kinds of fridge go through the same steps, each with its own ingredient and with the
    // other's as the wrong one.
    for (auto [fridgeType, right, wrong] :
         {std::tuple(FurnitureType::Fridge, Patty, Fried), {FurnitureType::PotatoFridge, Fried, Patty}}) {
        Start(StoredGame()
                  .Furniture(fridgeType)
                  .IngredientBox(right, 3, OnTheFloor, 0, 1)
                  .IngredientBox(right, 7, OnTheFloor)
                  .IngredientBox(wrong, 1, OnTheFloor + Vec3(1, 0, 0)));
        EXPECT_THROW(StoreInFridge(*pilot, Box(2), The<BoxFridge>()), Stuck);
        EXPECT_TRUE(pilot->Shows("Wrong matched box type!!"));
        EXPECT_FALSE(pilot->CanPress(Hud().ThrowButton()));
        StoreInFridge(*pilot, Box(1), The<BoxFridge>());
        EXPECT_TRUE(pilot->CanPress("InteractButton")) << "the fridge can be moved without looking away first";

        Restart();
        // The box from the save sits in the second slot, so the newly stored one took the first
        // free slot, in front of it.
        EXPECT_THAT(The<BoxFridge>().Boxes(), ElementsAre(&Box(1), &Box(0), nullptr, nullptr));
        Reach(*pilot, *The<BoxFridge>().Object());
        pilot->Press(Hud().TakeButton());
        // Boxes are taken from the last occupied slot, here the one that was loaded with the game.
        EXPECT_EQ(HeldBox(), &Box(0));

        Restart();
        // The box was in the hands at the restart, so it may not return to its slot. It stands
        // outside with its pieces, 3 + 7 in all, and can be picked up.
        EXPECT_THAT(The<BoxFridge>().Boxes(), ElementsAre(&Box(1), nullptr, nullptr, nullptr));
        EXPECT_EQ(PiecesInBoxes(right), 10);
        pilot->Wait(2);
        TakeBox(*pilot, Box(0));
    }
}

TEST_F(IngredientBoxTest, LoadedBoxesBelongToTheirFridgeAndOneWithoutASlotStaysOutside) {
    StoredGame game = StoredGame().Furniture(FurnitureType::Fridge);
    // Two boxes claim slot 3, and slot 9 does not exist in a fridge of four. The first claim
    // counts; the later box and the one with slot 9 lose their parent and stay on the floor.
    for (int slot : {0, 1, 2, 3, 3, 9}) game.IngredientBox(Patty, 2, OnTheFloor + Vec3(slot * 0.6f, 0, 0), 0, slot);
    Start(game);
    pilot->Wait(1);
    EXPECT_EQ(Box(4).ParentID, -1);
    EXPECT_EQ(Box(5).ParentID, -1);

    EXPECT_THROW(StoreInFridge(*pilot, Box(4), The<BoxFridge>()), Stuck);
    EXPECT_TRUE(pilot->Shows("Fridge is Full!!"));
    // Four boxes were put into their slots by loading, and that must not be logged as placing
    // them.
    EXPECT_EQ(InteractionLogger::GetInteractionCount(InteractionCategory::Box, InteractionAction::Place, Patty), 1);

    const SceneObject& fridge = *The<BoxFridge>().Object();
    // The place on the shelf is kept in the fridge's own coordinates, so it can be compared after
    // the fridge has moved and turned.
    const Vec3 onShelf = fridge.PointToLocal(Box(0).Object()->Position());
    PickUpPiece(*pilot, The<BoxFridge>());
    PlaceCarriedPiece(*pilot, AreaManager::Instance()->GetFurnitureArea(FurnitureType::Fridge, 1));
    pilot->Wait(1);
    EXPECT_THAT(Box(0).Object()->Position(), IsNear(fridge.PointToWorld(onShelf), 0.001f));
    // A stored box must not be touched directly, and moving the fridge may not switch its collider
    // back on.
    EXPECT_FALSE(Box(0).Collider()->Enabled());
}

TEST_F(IngredientBoxTest, ABoxHeldThroughAWallComesBackInsideTheRoom) {
    Start(StoredGame().IngredientBox(Onion, 5, OnTheFloor));
    TakeBox(*pilot, Box());
    WalkTo(*pilot, {15, 0, 21.5f}, Vec3(15, 1.6f, 30));
    Thumbs thumbs(*pilot);
    // Sixty frames of thumb input keep pushing towards the wall after the walk has ended, so that
    // the box held in front of the player reaches through it.
    for (int frame = 0; frame < 60; ++frame) thumbs.Step({0, 0, 1}, {15, 1.6f, 30});
    thumbs.Lift();
    OpenBox(*pilot);

    Restart();
    pilot->Wait(2);
    // The box must be brought back to the near side of the wall, where the player can still pick
    // it up.
    EXPECT_LT(Box().Object()->Position().z, 22.4f);
    TakeBox(*pilot, Box());
}

TEST_F(IngredientBoxTest, NoBoxComesOutOfTheFridgeOnceADockingHasBegun) {
    Start(WithStand({}).Furniture(FurnitureType::Fridge).IngredientBox(Patty, 5, OnTheFloor, 0, 0));
    Reach(*pilot, *The<BoxFridge>().Object());
    // The button has to be there first, or its absence after the docking would prove nothing.
    ASSERT_TRUE(pilot->CanPress(Hud().TakeButton()));
    Stand().Enter(); // As the HUD's shop button does at the desk, under a second finger.
    EXPECT_FALSE(pilot->CanPress(Hud().TakeButton()));
}

TEST_F(IngredientBoxTest, AFridgeOfLooseIngredientsServesTheHands) {
    Start(WithStand({}));
    Spawn(
        R"({ "template": "furniture/base", "with": { "class": "Fridge", "type": "Fridge" }, "position": [13.6, 0, 21.9],
               "components": { "Fridge": { "_ingredientContainers": "Tray*" } }, "children": [
        { "name": "Tray 1", "grid": { "count": [2, 1, 1] }, "components": { "IngredientContainer": { "_type": "Tomato", "_containerCapacity": 2, "_presetAnchors": "*" } } },
        { "name": "Tray 2", "grid": { "count": [2, 1, 1] }, "components": { "IngredientContainer": { "_type": "Patty", "_containerCapacity": 2, "_presetAnchors": "*" } } } ] })");
    Fridge& fridge = The<Fridge>();
    // Each tray gets one piece for its two slots, which leaves a free place for the patty to
    // return to.
    for (auto* tray : fridge.Object()->GetAllInChildren<IngredientContainer>()) tray->Restore(1);

    Reach(*pilot, *fridge.Object());
    pilot->Press(Hud().TakeButton());
    EXPECT_FALSE(fridge.GetContainer(IngredientCategoryType::Sub, Patty, false)) << "patties come first";
    // The patty is already in hand, so the second press takes the tomato, although its tray is
    // listed first.
    pilot->Press(Hud().TakeButton());
    EXPECT_EQ(PlaceCarried(*pilot, Stand()), 1) << "the stand takes no raw patty";
    EXPECT_EQ(PlaceCarried(*pilot, fridge), 1);
    // Only the tomato went into the stand, as the fifth count. The raw patty is back in its tray.
    EXPECT_EQ(Stock(), (Counts{0, 0, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(fridge.GetContainer(IngredientCategoryType::Sub, Patty, false));
}

} // namespace
