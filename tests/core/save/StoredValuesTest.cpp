/*
 * Checks the text in which numbers, the player's record, counters and id lists are stored, and how
 * each reads text that is damaged. The first tests go through `Settings` by key; those for the id
 * generator and the furniture data turn objects into JSON and back without it. The common rule is
 * that unreadable input yields a default or no object, and never a half-applied value.
 */
#include "core/save/DataManager.h"
#include "core/save/InteractionLogger.h"
#include "core/save/PlayerSaveableData.h"
#include "core/save/StorableFurnitureData.h"
#include "core/save/UniqueKeyGenerator.h"
#include "engine/storage/Settings.h"
#include "support/EngineTest.h"

using namespace testing;
namespace Settings = Engine::Settings;

class StoredValuesTest : public EngineTest {
protected:
    // Each call adds another Player object to the scene, so a test calls this once and keeps the
    // reference.
    static PlayerSaveableData& NewRecord() { return *Engine::Scene::Create("Player")->Add<PlayerSaveableData>(); }
};

TEST_F(StoredValuesTest, FloatsKeepSevenDigitsAndUnreadableValuesCountAsAbsent) {
    // Just the first pair spells out its type; the list takes its element type from that one. The
    // value 1234.5678 is rounded to seven digits as 1234.568, and negative zero loses its sign.
    for (const auto& [value, text] :
         {std::pair{-12.5f, "-12.5"}, {1234.5678f, "1234.568"}, {3.0f, "3"}, {-0.0f, "0"}}) {
        DataManager::Save(SummaryDataType::Revenue, value);
        EXPECT_EQ(Settings::GetString("SummaryDataType_Revenue"), text);
    }
    // Eight digits long, but the value survives seven-digit storage because its last digits are
    // zeros.
    DataManager::Save(PlayerDataType::Money, 25000000.0f);
    EXPECT_EQ(DataManager::Load(PlayerDataType::Money, 0.0f), 25000000.0f);

    // Both the float and the int overload fall back to the caller's default. `1e99` is a
    // well-formed number but lies outside the range of a float.
    for (const char* text : {"", "NaN", "inf", "1e99", "12,5", "lots"}) {
        Settings::SetString("PlayerDataType_Money", text);
        EXPECT_EQ(DataManager::Load(PlayerDataType::Money, 7.0f), 7.0f) << text;
        EXPECT_EQ(DataManager::Load(PlayerDataType::Money, 7), 7) << text;
    }
}

// Level and sensitivity are raised to 0, while money may be negative. Energy loses its fraction,
// so 2.7 is stored as 2.
TEST_F(StoredValuesTest, TheRecordFloorsAnnouncesAndStoresEachValue) {
    PlayerSaveableData& record = NewRecord();
    std::vector<std::string> heard;
    record.LevelEvent.Add([&](int level) { heard.push_back("level " + std::to_string(level)); });
    record.ChangeLevelEvent.Add([&] { heard.emplace_back("changed"); });

    record.SetLevel({-3});
    record.SetCurrency(CurrencyType::Money, -12.5f);
    record.SetCurrency(CurrencyType::Energy, 2.7f);
    record.SetCurrency(CurrencyType::None, 99);
    record.SetSensitivity(-1);

    // The event that carries the level fires before the one without arguments, and both report the
    // corrected level 0 instead of -3.
    EXPECT_THAT(heard, ElementsAre("level 0", "changed"));
    EXPECT_EQ(record.Sensitivity(), 0);
    // Neither the currency `None` nor the sensitivity leaves a key of its own in the settings.
    EXPECT_THAT(Settings::Keys(), ElementsAre("PlayerDataType_Energy", "PlayerDataType_Level", "PlayerDataType_Money"));
    EXPECT_EQ(Settings::GetString("PlayerDataType_Level"), "0");
    EXPECT_EQ(Settings::GetString("PlayerDataType_Money"), "-12.5");
    EXPECT_EQ(Settings::GetString("PlayerDataType_Energy"), "2");
}

TEST_F(StoredValuesTest, TheRecordsJsonIsOverwrittenWholeOrNotAtAll) {
    PlayerSaveableData& record = NewRecord();
    record.OverwriteFromJson(R"({"_sensitivity":30.5,"_exp":{"amount":-4},"_money":[{"Amount":-1}],"_recipe":"a\"b"})");
    // The first call returns false because it had values to correct, such as the negative amounts;
    // the second finds nothing left to correct and returns true.
    EXPECT_FALSE(record.ValidateValues());
    EXPECT_TRUE(record.ValidateValues());
    const std::string json = R"({"_sensitivity":30.5,"_money":[{"Amount":0,"Type":0},{"Amount":0,"Type":1}],)"
                             R"("_moneyToReturn":[{"Amount":0,"Type":0},{"Amount":0,"Type":1}],"_level":{"amount":0},)"
                             R"("_exp":{"amount":0},"_energy":{"amount":0},"_day":{"Amount":0},"_time":{"Amount":0},)"
                             R"("_recipe":"a\"b","_tutorialStep":0})";
    EXPECT_EQ(record.ToJson(), json);

    // The last text holds a valid sensitivity of 2 beside an `_exp` that is not an object. Had the
    // members been applied one by one, the sensitivity would now be 2 and not 30.5.
    for (const char* text :
         {"", "[]", R"({"_sensitivity":2)", R"({"_sensitivity":1e60})", R"({"_sensitivity":2,"_exp":5})"}) {
        record.OverwriteFromJson(text);
        EXPECT_EQ(record.ToJson(), json) << text;
    }
}

// The stored 4 becomes 5 while the listener is registered and 6 after it has left, so it hears 5
// alone. A missing food and `FoodType::None` share the key `Recipe_Buy`, and a category of `None`
// is left out of the key.
TEST_F(StoredValuesTest, CountersGoOnFromTheLastRunAndTellOnlyTheirOwnListeners) {
    struct Listener {
        void Hear(int count) { counts.push_back(count); }
        std::vector<int> counts;
    } listener;
    const auto recipe = InteractionCategory::Recipe;
    const auto buy = InteractionAction::Buy;
    Settings::SetInt("Recipe_Buy_CheeseBurger", 4);
    EXPECT_EQ(InteractionLogger::GetInteractionCount(recipe, buy, FoodType::CheeseBurger), 4);

    InteractionLogger::RegisterAction(recipe, buy, FoodType::CheeseBurger, "", {&listener, &Listener::Hear});
    InteractionLogger::LogInteraction(recipe, buy, FoodType::CheeseBurger);
    InteractionLogger::LogInteraction(recipe, buy);
    InteractionLogger::LogInteraction(recipe, buy, FoodType::None);
    InteractionLogger::LogInteraction(InteractionCategory::None, buy, {}, "late");
    // Removal works with a newly built pair of object and method, so listeners are matched by
    // value and the caller need not keep the first one.
    InteractionLogger::UnregisterAction(recipe, buy, FoodType::CheeseBurger, "", {&listener, &Listener::Hear});
    InteractionLogger::LogInteraction(recipe, buy, FoodType::CheeseBurger);

    EXPECT_THAT(listener.counts, ElementsAre(5));
    EXPECT_EQ(Settings::GetInt("Recipe_Buy_CheeseBurger"), 6);
    EXPECT_EQ(Settings::GetInt("Recipe_Buy"), 2);
    EXPECT_EQ(Settings::GetInt("Buy_late"), 1);
}

TEST(UniqueKeyGeneratorTest, ReusesAFreedIdLastAndNeverHandsOutTen) {
    UniqueKeyGenerator keys;
    EXPECT_EQ(keys.ToJson(), R"({"_currentLastKey":10,"_freeKeysList":[0,1,2,3,4,5,6,7,8,9],"_usingKeysList":[]})");
    for (int i = 0; i < 3; ++i) keys.GetFreeKey();
    // Just the first 1 has an effect: by the second it is already free, and -1 and 7 are not in
    // use.
    for (int key : {1, 1, -1, 7}) keys.FreeKey(key);

    keys = UniqueKeyGenerator::FromJson(keys.ToJson()).value();
    // The ten calls give 3 to 9, then the returned 1, then 11 and 12. Counting goes on from the
    // last key 10, which is why 10 itself is skipped.
    for (int i = 0; i < 10; ++i) keys.GetFreeKey();
    EXPECT_THAT(keys.UsingKeysList(), ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 11, 12));
    EXPECT_EQ(keys.GetUsingKey(-1), -1);
    // The argument is a position in the list and not an id. Twelve ids are in use, so 11 is the
    // last valid position, although id 12 exists.
    EXPECT_EQ(keys.GetUsingKey(12), -1);

    EXPECT_FALSE(keys.SetUsingKey(5));
    keys.FreeAllKeys();
    EXPECT_TRUE(keys.SetUsingKey(0));
    // The free ids are back in ascending order. Had they been returned in the order of use, 2
    // would come next.
    EXPECT_EQ(keys.GetFreeKey(), 1);
}

TEST(UniqueKeyGeneratorTest, ADamagedOneNeverGivesAnIdTwice) {
    // The repeated 2 and the -1 are dropped, which leaves 2 and 4 in use. Of the free ids 3
    // remains once, and the next new id is 5 because counting resumes above the highest id in use.
    auto keys =
        UniqueKeyGenerator::FromJson(R"({"_currentLastKey":1,"_freeKeysList":[2,3,3],"_usingKeysList":[2,-1,2,4]})")
            .value();
    keys.GetFreeKey();
    keys.GetFreeKey();
    EXPECT_THAT(keys.UsingKeysList(), ElementsAre(2, 4, 3, 5));

    // The last text holds the largest 32-bit int, after which no further id could be counted.
    for (const char* text : {"", "{", "7", R"({"_usingKeysList":["a"]})", R"({"_currentLastKey":2147483647})"}) {
        EXPECT_FALSE(UniqueKeyGenerator::FromJson(text)) << text;
    }
}

TEST(StorableFurnitureDataTest, KeepsItsFormat) {
    const char* text = R"({"ParentId":-1,"IngredientSubCounts":[3,0],"IngredientMainCounts":[],"FoodCounts":[0,2]})";
    EXPECT_EQ(StorableFurnitureData::FromJson(text).value().ToJson(), text);
    // 1.5 is not a whole number, so the parent falls back to 0. One bad element empties
    // `FoodCounts`, while the valid list beside it is kept.
    EXPECT_EQ(StorableFurnitureData::FromJson(R"({"ParentId":1.5,"FoodCounts":[0,"x"],"IngredientSubCounts":[2]})")
                  .value()
                  .ToJson(),
              R"({"ParentId":0,"IngredientSubCounts":[2],"IngredientMainCounts":[],"FoodCounts":[]})");
    for (const char* text : {"", "{", "[]"}) EXPECT_FALSE(StorableFurnitureData::FromJson(text)) << text;
}
