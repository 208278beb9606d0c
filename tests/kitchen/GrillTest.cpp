/*
 * Follows patties over the grill: from a box or by hand onto one of two plates, through cooking,
 * and from there into the player's hands. Tests start from the saved number on each plate, run the
 * timers through the pilot and count raw and cooked patties afterwards. A plate is either raw,
 * cooking or holding cooked patties, and what it accepts depends on that state. The save keeps
 * plain numbers, so patties return raw after a restart, whatever stage they had reached.
 */
#include "kitchen/grill/Grill.h"

#include "CookersTest.h"
#include "kitchen/grill/GrillContainer.h"
#include "kitchen/grill/GrillInteract.h"
#include "kitchen/grill/PattyFridgeInteract.h"
#include "kitchen/grill/PattyPlacementHandler.h"
#include "kitchen/stand/CookingStand.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "playtest/skills/Burgers.h"

using namespace Playtest;
using namespace testing;

class GrillTest : public CookersTest<Grill> {
protected:
    void StartWith(std::vector<int> patties) {
        Start(StoredGame().Furniture(FurnitureType::Grill, {.sub = patties}).StarterFurniture());
    }
    static GrillContainer& Plate(int index) { return *TheStation().GrillContainers().at(index); }
    static std::vector<PattyPlacementHandler*> ShownMarkers() {
        // Markers are gathered from the whole scene, so their number covers the free places of
        // both plates together.
        return Engine::Scene::FindAll<PattyPlacementHandler>();
    }
};

TEST_F(GrillTest, FromAClosedBoxToCookedPattiesOnTheStand) {
    Start(StoredGame().StarterFurniture().IngredientBox(IngredientType::Patty, 8, kitchenFloor));
    Grill& grill = TheStation();
    EXPECT_EQ(Refill(*pilot, grill), 8);
    EXPECT_EQ(StartCooking(*pilot, grill), 2);
    // Each plate that is started counts as one use.
    EXPECT_EQ(InteractionLogger::GetInteractionCount(InteractionCategory::Furniture, InteractionAction::Use,
                                                     FurnitureType::Grill),
              2);

    pilot->Wait(9);
    // After nine seconds nothing may be cooked yet; at 10.1 seconds all eight must be.
    EXPECT_EQ(CookedCount(grill), 0);
    pilot->Wait(1.1f);
    EXPECT_EQ(CookedCount(grill), 8);
    EXPECT_TRUE(TheStore().IngredientTypeDict[IngredientType::Patty].IsEmpty())
        << "the raw ones have left the registry";

    EXPECT_EQ(TakeCookedPatties(*pilot, grill), 8);
    auto& stand = *Engine::Scene::FindFirst<CookingStand>();
    PlaceCarried(*pilot, stand);
    EXPECT_EQ(StockOf(stand, IngredientType::Patty), 8);
}

TEST_F(GrillTest, EveryRefusalSaysWhyAndChangesNothing) {
    StartWith({0, 2});
    Dock(*pilot, TheStation());
    ExpectAnswer(Plate(0).Timer(), "Grill1 is empty!!");
    ExpectAnswer(Plate(1).Timer(), "Grill 2 has just started cooking!!");
    ExpectAnswer(Plate(1).Timer(), "Grill 2 is already Cooking!!");
    ExpectAnswer(UIManager::InGameUI()->TakeButton(), "There is no cooked Patty!!");

    pilot->Wait(CookingTime);
    // One of the two cooked patties stays on the plate, and that is enough to keep it from being
    // started again.
    TakeCookedPatties(*pilot, TheStation(), 1);
    FreeHands(*pilot);
    Dock(*pilot, TheStation());
    ExpectAnswer(Plate(1).Timer(), "Take every cooked patties first!!");
    EXPECT_EQ(CookedCount(TheStation()), 1);
}

TEST_F(GrillTest, ABoxFillsNoPlateThatCooksButReopensOneThatWasCleared) {
    Start(StoredGame()
              .Furniture(FurnitureType::Grill, {.sub = {1, 0}})
              .StarterFurniture()
              .IngredientBox(IngredientType::Patty, 12, kitchenFloor));
    StartCooking(*pilot, TheStation());
    // The first plate is cooking and may take nothing, so only the six places of the second are
    // filled.
    EXPECT_EQ(Refill(*pilot, TheStation()), 6);
    EXPECT_EQ(Plate(0).IngredientCount(), 1);

    pilot->Wait(CookingTime);
    TakeCookedPatties(*pilot, TheStation());
    // The cleared plate still carries the cooked category. The next refill has to turn it back to
    // raw, and it takes the last six of the box's twelve patties.
    EXPECT_EQ(Plate(0).CategoryType(), IngredientCategoryType::Main);
    EXPECT_EQ(Refill(*pilot, TheStation()), 6);
}

TEST_F(GrillTest, ARestartBringsEveryPattyBackRaw) {
    StartWith({3, 5});
    StartCooking(*pilot, TheStation());
    Restart();
    // The timers do not survive a restart: all 3 + 5 patties are there, raw, and no plate is
    // cooking.
    EXPECT_EQ(RawCount(TheStation()), 8);
    EXPECT_FALSE(IsCooking(TheStation()));

    StartCooking(*pilot, TheStation());
    pilot->Wait(CookingTime);
    TakeCookedPatties(*pilot, TheStation(), 2);
    Restart();
    // Two cooked patties were taken off before the restart. The other six return raw, and the
    // plate can be started again.
    EXPECT_EQ(RawCount(TheStation()), 6);
    EXPECT_TRUE(Plate(0).Timer()->CanButtonCook());
}

TEST_F(GrillTest, DamagedCountsAreMadeToAgreeWithWhatIsRebuilt) {
    for (const auto& [saved, rebuilt] :
         {std::pair<std::vector<int>, std::vector<int>>{{}, {0, 0}}, {{-2, 99, 4}, {0, 6}}}) {
        Start(StoredGame().Furniture(FurnitureType::Grill, {.sub = saved, .main = {4}, .foods = {1, 2}}));
        EXPECT_EQ(TheStation().IngredientCounts, rebuilt);
    }
}

TEST_F(GrillTest, LoosePattiesGoFromAFridgeOntoTheMarkedPlaces) {
    Start(StoredGame().Furniture(FurnitureType::Grill, {.sub = {5, 1}}).Furniture(FurnitureType::Fridge));
    SceneObject* fridge = Spawn(R"({"template": "furniture/base", "with": {"class": "Fridge", "type": "Fridge"},
        "components": {"Fridge": {"_ingredientContainers": "Tray"}, "PattyFridgeInteract": {}},
        "children": [{"name": "Tray", "grid": {"count": [2, 1, 1]},
                      "components": {"IngredientContainer": {"_type": "Patty", "_containerCapacity": 2, "_presetAnchors": "*"}}}]})");
    // The spawned fridge comes from no save, so it is entered in the store's registry and given an
    // area by hand. Its tray is filled only after that.
    StoreManager::Instance()->ManageObjectOnDictionary(FurnitureType::Fridge, SaveCategories::Furniture,
                                                       fridge->Get<Furniture>(), true);
    AreaManager::Instance()->GetEmptyArea(FurnitureType::Fridge)->SetFurnitureWithOffset(fridge->Get<Furniture>());
    fridge->GetInChildren<IngredientContainer>()->Restore(2);
    Dock(*pilot, TheStation());

    TheStation().Get<GrillInteract>()->TakePattyFromFridge(); // past the box fridge, which comes first
    fridge->Get<PattyFridgeInteract>()->TakePatty();
    // The tray held two patties, so this third attempt finds none and says so.
    fridge->Get<PattyFridgeInteract>()->TakePatty();
    pilot->Wait(0.6f);
    EXPECT_TRUE(pilot->Shows("There is no Patty!!"));
    EXPECT_EQ(Carried(), 2);
    // The plates have six places each and hold 5 and 1 patties, so 1 + 5 places are marked.
    EXPECT_THAT(ShownMarkers(), SizeIs(6));

    // The patty must land on the very place that was tapped, index 4, and not on the next free
    // one, index 1.
    pilot->Tap(*Plate(1).Outlines()[4]->Object());
    EXPECT_NE(Plate(1).GetIngredientWithIndex(4), nullptr);
    EXPECT_THAT(ShownMarkers(), SizeIs(5));
    pilot->Wait(0.6f);
    pilot->Tap(*Plate(0).Outlines()[5]->Object());
    // Four places are still free, but the hands are empty now, so no marker may remain.
    EXPECT_THAT(ShownMarkers(), IsEmpty());
    EXPECT_THAT(TheStation().IngredientCounts, ElementsAre(6, 2));
}
