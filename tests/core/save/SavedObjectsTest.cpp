/*
 * Starts whole games from stored records, some of them damaged, and checks which furniture and
 * boxes come back. A test describes the save with `StoredGame`, passes it to `Start`, then
 * compares the ids in the store's dictionaries with the ids of the areas where the pieces stand.
 * Some tests also delete objects or call `Restart`, to show that the result is written back and
 * loads again.
 */
#include "core/save/SaveManager.h"
#include "core/store/StoreManager.h"
#include "engine/storage/Settings.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "player/Player.h"
#include "support/GameTest.h"

using namespace testing;
namespace Settings = Engine::Settings;

class SavedObjectsTest : public GameTest {
protected:
    static Store& TheStore() { return *StoreManager::Instance()->Store(); }
    template <class T>
    static std::vector<int> KeysOf(const Store::IdMap<T>& map) {
        // The keys come out in the map's own order, which the `ElementsAre` checks rely on.
        std::vector<int> keys;
        for (const auto& entry : map) keys.push_back(entry.first);
        return keys;
    }
    /// Each piece's id and the id of its area.
    static std::vector<std::pair<int, int>> Standing(FurnitureType type) {
        std::vector<std::pair<int, int>> pieces;
        // Each listed piece must already stand on an area, because its area is dereferenced
        // without a check.
        for (const auto& [id, piece] : TheStore().FurnitureTypeDict[type])
            pieces.emplace_back(id, piece->FurnitureArea()->Id());
        return pieces;
    }

    const Vec3 floor{16, 0, 19.5f};
};

// Damage comes in four kinds here: a record that is gone, one that is not JSON, a list of ids that
// is not an object, and boxes whose type number names nothing. Each costs the piece concerned and
// no other.
TEST_F(SavedObjectsTest, AnUnreadableRecordFreesItsIdAndSparesTheOthers) {
    Start(StoredGame()
              .AllFurniture()
              .Erase("Furniture_7_1")
              .Set("Furniture_6_0", "{broken")
              .Set("Furniture_8", "[]")
              .IngredientBox(static_cast<IngredientType>(77), 3, floor)
              .IngredientBox(IngredientType::Cheese, 3, floor)
              .FurnitureBox(static_cast<FurnitureType>(77), floor));

    EXPECT_THAT(Standing(FurnitureType::TableForTwo), ElementsAre(Pair(0, 0), Pair(2, 2)));
    EXPECT_THAT(Standing(FurnitureType::Grill), ElementsAre(Pair(1, 1)));
    EXPECT_THAT(Standing(FurnitureType::TableForFour), ElementsAre(Pair(0, 0), Pair(1, 1))) << "found by their records";
    // Id 1 lost its record, so it has moved to the end of the free list, behind 9, while 0 and 2
    // remain in use.
    EXPECT_THAT(Settings::GetString("Furniture_7"), HasSubstr(R"(9,1],"_usingKeysList":[0,2])"));
    // The box of unknown type had id 0 and is dropped; the cheese box keeps its own id 1 and is
    // not renumbered.
    EXPECT_THAT(KeysOf(TheStore().BoxTypeDict[BoxType::IngredientBox]), ElementsAre(1));
    EXPECT_THAT(TheStore().BoxUniqueKeyDict[BoxType::FurnitureBox].UsingKeysList(), IsEmpty());
}

// One wrong element spoils its whole list: `[0,"x"]` loads as 0, 0. The text "1" is no valid
// parent id, yet grill 1 still gets a place, since area 1 is the one left over.
TEST_F(SavedObjectsTest, AMemberOfTheWrongTypeCountsAsMissingAndCostsNoPiece) {
    Start(StoredGame()
              .StarterFurniture()
              .Furniture(FurnitureType::Grill)
              .Set("Furniture_6_0", R"({"ParentId":0,"IngredientSubCounts":[0,"x"],"FoodCounts":{}})")
              .Set("Furniture_6_1", R"({"ParentId":"1","IngredientSubCounts":[2,1]})")
              .Set("IngredientBox_3", R"({"_usingKeysList":[0]})")
              .Set("IngredientBox_3_0", R"({"_pos":{"x":16,"y":"0","z":19.5},"_isOpen":1,"_ingredientType":6,)"
                                        R"("_elementCount":3,"_parentId":[]})")
              .Set("FurnitureBox_2", R"({"_usingKeysList":[0]})")
              .Set("FurnitureBox_2_0", R"({"_pos":{"x":16,"y":0,"z":21},"_isOpen":"no","_furnitureType":6})"));

    // Stops the test unless both grills exist, because the lines below dereference them.
    ASSERT_THAT(Standing(FurnitureType::Grill), ElementsAre(Pair(0, 0), Pair(1, 1)));
    auto& grills = TheStore().FurnitureTypeDict[FurnitureType::Grill];
    EXPECT_THAT(grills[0]->IngredientCounts, ElementsAre(0, 0));
    EXPECT_THAT(grills[1]->IngredientCounts, ElementsAre(2, 1));
    auto& boxes = TheStore().BoxTypeDict[BoxType::IngredientBox];
    ASSERT_THAT(KeysOf(boxes), ElementsAre(0));
    // The cast to a reference throws if the stored box is of another class, so a wrong type cannot
    // pass unnoticed.
    const auto& box = dynamic_cast<const IngredientBox&>(*boxes[0]);
    EXPECT_EQ(box.PieceCount(), 3);
    // The list given as `_parentId` counts as missing, which leaves the box with -1 for no parent.
    EXPECT_EQ(box.ParentID, -1);
    auto& furnitureBoxes = TheStore().BoxTypeDict[BoxType::FurnitureBox];
    ASSERT_THAT(KeysOf(furnitureBoxes), ElementsAre(0));
    EXPECT_EQ(dynamic_cast<const FurnitureBox&>(*furnitureBoxes[0]).FurnitureType(), FurnitureType::Grill);
}

TEST_F(SavedObjectsTest, AValueNestedFarDeeperThanTheGameWritesCostsOnlyThatMember) {
    // A parser that calls itself for each bracket would go 100000 levels deep here and could
    // exhaust the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    Start(StoredGame()
              .StarterFurniture()
              .Furniture(FurnitureType::Grill, {.sub = {2, 1}})
              .Set("Furniture_6_0", R"({"ParentId":0,"IngredientSubCounts":)" + deep + R"(,"FoodCounts":[]})")
              .Money(12));

    ASSERT_THAT(Standing(FurnitureType::Grill), ElementsAre(Pair(0, 0), Pair(1, 1)));
    auto& grills = TheStore().FurnitureTypeDict[FurnitureType::Grill];
    // Grill 0 loses its counts but keeps its area, and grill 1 keeps both.
    EXPECT_THAT(grills[0]->IngredientCounts, ElementsAre(0, 0));
    EXPECT_THAT(grills[1]->IngredientCounts, ElementsAre(2, 1));
    EXPECT_EQ(Player::Current()->GetCurrency(CurrencyType::Money), 12) << "the rest of the save loads";
}

// Piece 1 is the first to name area 0 and gets it. Piece 0 names none and piece 2 finds its area
// taken, so both wait until the others are placed and then take areas 1 and 2 in turn.
TEST_F(SavedObjectsTest, APieceWithoutAFreeAreaWaitsForTheOthersAndTakesTheFirstFreeOne) {
    Start(StoredGame()
              .AllFurniture()
              .Set("Furniture_7_0", R"({"ParentId":-1})")
              .Set("Furniture_7_1", R"({"ParentId":0})")
              .Set("Furniture_7_2", R"({"ParentId":0})")
              .Furniture(FurnitureType::Counter));
    const auto tables = UnorderedElementsAre(Pair(1, 0), Pair(0, 1), Pair(2, 2));
    EXPECT_THAT(Standing(FurnitureType::TableForTwo), tables);
    // The second counter has nowhere to stand, so it is missing from the dictionary although its
    // record stays in the settings.
    EXPECT_THAT(Standing(FurnitureType::Counter), SizeIs(1));

    Restart();
    EXPECT_THAT(Standing(FurnitureType::TableForTwo), tables);
    EXPECT_TRUE(Settings::HasKey("Furniture_3_1")) << "the piece that found no area is kept";
}

TEST_F(SavedObjectsTest, PiecesOfOneCategoryKeepApartAndLeaveItWhenDeleted) {
    Start(StoredGame().AllFurniture());
    auto& tables = TheStore().FurnitureCategoryTypeDict[FurnitureCategoryType::Table];
    // Two furniture types share this dictionary. Tables for two keep their ids 0 to 2, while
    // tables for four are shifted by 1000, so their ids 0 and 1 become 1000 and 1001 and do not
    // collide.
    EXPECT_THAT(KeysOf(tables), ElementsAre(0, 1, 2, 1000, 1001));
    EXPECT_EQ(TheStore().FurnitureCategoryTypeDict[FurnitureCategoryType::Machine].Count(), 11);

    // Key 1000 stands for table for four number 0, so its record `Furniture_8_0` goes and its area
    // 0 becomes free again.
    SaveManager::Instance()->DeleteObejct(SaveCategories::Furniture, tables[1000]);
    EXPECT_THAT(KeysOf(tables), ElementsAre(0, 1, 2, 1001));
    EXPECT_EQ(AreaManager::Instance()->GetEmptyArea(FurnitureType::TableForFour)->Id(), 0);
    EXPECT_FALSE(Settings::HasKey("Furniture_8_0"));
}

// `DeleteCategory` is called for ingredient boxes too, yet the cheese box must still be there
// after the restart.
TEST_F(SavedObjectsTest, DeletingACategoryLeavesTheIngredientBoxes) {
    Start(StoredGame()
              .AllFurniture()
              .IngredientBox(IngredientType::Cheese, 3, floor)
              .FurnitureBox(FurnitureType::Grill, floor + Vec3(2, 0, 0)));
    for (auto category : {SaveCategories::Furniture, SaveCategories::FurnitureBox, SaveCategories::IngredientBox}) {
        SaveManager::Instance()->DeleteCategory(category);
    }
    pilot->Wait(1);
    // Searches the scene itself and not the store, so a piece that was dropped from the
    // dictionaries but still stands would be found.
    for (const Furniture* piece : Engine::Scene::FindAll<Furniture>()) {
        EXPECT_THAT(piece->Object()->Name(), AnyOf(HasSubstr("Desk"), HasSubstr("Staff"))) << "only the fixtures stay";
    }

    Restart();
    for (const auto& [type, pieces] : TheStore().FurnitureTypeDict) EXPECT_TRUE(pieces.IsEmpty());
    EXPECT_EQ(TheStore().BoxTypeDict[BoxType::FurnitureBox].Count(), 0);
    EXPECT_EQ(TheStore().BoxTypeDict[BoxType::IngredientBox].Count(), 1);
}

TEST_F(SavedObjectsTest, TheStoreReopensOnlyIfItWasLeftOpen) {
    for (int flag : {0, 1}) {
        Start(StoredGame().StarterFurniture().Set("Store_0", flag));
        EXPECT_EQ(TheStore().IsOpen(), flag == 1);
    }
}
