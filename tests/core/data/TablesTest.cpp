/*
 * Checks how CSV text becomes records and how the game's texts and tables are loaded. Many tests
 * parse a small table directly; the later ones let StaticsManager load the files of the CSV folder
 * and then read the records through DataBase. DataBase is reached through static functions, so the
 * loops that check stored records call Restart before each input.
 */
#include "core/common/Helper.h"
#include "core/common/StringConstant.h"
#include "core/data/Csv.h"
#include "core/data/DataBase.h"
#include "core/data/ExtensionMethod.h"
#include "core/data/LocaleHelper.h"
#include "core/data/StaticsManager.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using namespace Statics;
using namespace testing;
namespace Files = Engine::Files;

class TablesTest : public EngineTest {
protected:
    static void WriteCopy(const std::string& name, const std::string& text) {
        Files::CreateFolder(StaticsManager::CSV_FOLDER_PATH());
        Files::Write(Files::Join(StaticsManager::CSV_FOLDER_PATH(), name), text);
    }
};

TEST_F(TablesTest, ALaterLineReplacesARecordButKeepsItsPlace) {
    // The first line names the columns and the second is skipped, so id 9 is missing. Id 3 comes
    // twice: the later row supplies the name C, but the record stays first. Only id 1 has a key.
    // Ids 0 and -4 are dropped, and the unknown column and the spare cell do no harm.
    DataBase::Parse<RecipeData>("id,key,name,unknown\n9,x,types,\n3,,A,\n1,one,B,\n3,,C,,spare\n0,,D,\n-4,,E,\n2,,F,");

    EXPECT_THAT(DataBase::GetIds<RecipeData>(), ElementsAre(3, 1, 2));
    EXPECT_EQ(DataBase::Get<RecipeData>(3)->name, "C");
    EXPECT_THAT(DataBase::GetKeys<RecipeData>(), ElementsAre("one"));
    EXPECT_EQ(DataBase::Get<RecipeData>("one"), DataBase::Get<RecipeData>(1));
    EXPECT_EQ(DataBase::Get<RecipeData>(9), nullptr) << "the second line is never a record";
    EXPECT_EQ(DataBase::GetCount<FurnitureData>(), 0);
}

TEST_F(TablesTest, EmptyLinesAndEveryKindOfLineBreakAreHarmless) {
    // The line after the header is skipped even when it is empty, or row 1 would be lost in the
    // second case. Later empty lines are ignored.
    for (const char* secondLine : {"int,float", ""}) {
        Restart();
        DataBase::Parse<IngredientData>(fmt::format("id,price\r\n{}\r1,2.5\n\r\n\n2,3\r\n", secondLine));
        EXPECT_THAT(DataBase::GetIds<IngredientData>(), ElementsAre(1, 2)) << secondLine;
        EXPECT_EQ(DataBase::Get<IngredientData>(1)->price, 2.5f);
    }
}

TEST_F(TablesTest, OnlyABareQuoteOrABadEscapeSpoilsACell) {
    // A control character and bytes that are not valid UTF-8 pass through unchanged. Escapes are
    // decoded, and the surrogate pair becomes a single character.
    DataBase::Parse<Locale>(
        "key,en\n,\n"
        "tab,a\tb\x01c\n"
        "bytes,\xFF\xC3(\n"
        R"(escapes,\u00e9\ud83c\udf54\/\r)");
    EXPECT_EQ(ExtensionMethod::Locale("tab"), "a\tb\x01c");
    EXPECT_EQ(ExtensionMethod::Locale("bytes"), "\xFF\xC3(");
    EXPECT_EQ(ExtensionMethod::Locale("escapes"), "\u00e9\U0001F354/\r");

    // Half a surrogate pair is as bad as a wrong digit or too few of them. The shortened escapes
    // stand at the end of the cell, where the parser must not read on past the text.
    const struct {
        const char* cell;
        const char* cause;
    } faults[] = {{R"(say "hi")", "a bare quote"}, {R"(a\q)", "a bad escape"},     {R"(end\)", "a bad escape"},
                  {R"(\u12g4)", "a bad escape"},   {R"(\ud83c)", "a bad escape"},  {R"(\udf54x)", "a bad escape"},
                  {R"(5\u)", "a bad escape"},      {R"(5\u1)", "a bad escape"},    {R"(5\u12)", "a bad escape"},
                  {R"(5\u123)", "a bad escape"},   {R"(\ud83c\u)", "a bad escape"}};
    for (const auto& [cell, cause] : faults) {
        EXPECT_THAT([&] { DataBase::Parse<Locale>(fmt::format("key,en\n,\nk,{}", cell)); },
                    ThrowsMessage<TableError>(AllOf(HasSubstr("line 3"), HasSubstr(cause))))
            << cell;
    }
}

TEST_F(TablesTest, AFaultNamesItsLineAndKeepsOnlyWhatWasSafelyRead) {
    // A missing cell, a bad escape or a bare quote leaves no record at all, not even row 1. An id
    // or capacity that does not convert to an integer, be it a letter, a fraction, empty or too
    // large, keeps the row read before it. Row 3, after the fault, is not read in either case.
    const struct {
        const char* lastLine;
        int kept;
    } cases[] = {{"2,B", 0},   {R"(2,B\q,1)", 0}, {R"(2,B"x,1)", 0}, {R"(2,B\,1)", 0},
                 {"x,B,1", 1}, {"2,B,1.5", 1},    {"2,B,", 1},       {"2,B,99999999999", 1}};
    for (const auto& [lastLine, kept] : cases) {
        Restart();
        const std::string text = std::string("id,name,capacity\n,,\n1,A,1\n") + lastLine + "\n3,C,1";
        EXPECT_THAT([&] { DataBase::Parse<FurnitureData>(text); }, ThrowsMessage<TableError>(HasSubstr("line 4")))
            << lastLine;
        EXPECT_EQ(DataBase::GetCount<FurnitureData>(), kept) << lastLine;
    }
}

TEST_F(TablesTest, ACellCannotWriteIntoAnotherColumn) {
    EXPECT_THROW(DataBase::Parse<FurnitureData>("id,name,desc\n,,\n"
                                                R"(1,A","capacity":"9,B)"),
                 TableError);
}

TEST_F(TablesTest, TextsAreLookedUpInEnglish) {
    DataBase::Parse<Locale>(
        "key,en,de\n,,\n"
        R"(two,Up\nDown\\nOut \"now\",x)"
        "\nhello,Hello {1} and {0},x\nodd,50 {off,x");

    EXPECT_EQ(ExtensionMethod::Locale("two"), "Up\nDown\nOut \"now\"");
    // Placeholders are filled by number and not by position. An unclosed brace stays as text, and
    // an unknown key is returned as it is.
    EXPECT_EQ(ExtensionMethod::Locale("hello", {"A", "B"}), "Hello B and A");
    EXPECT_EQ(ExtensionMethod::Locale("odd", {}), "50 {off");
    EXPECT_EQ(ExtensionMethod::Locale("unknown"), "unknown");
    EXPECT_EQ(ExtensionMethod::Locale(""), "");
}

TEST_F(TablesTest, AChangeOfLanguageRefillsTheLabelsThatAreLeft) {
    auto* gone = Spawn(R"({"components": {"Label": {}}})")->Get<Engine::Label>();
    auto* label = Spawn(R"({"components": {"Label": {}}})")->Get<Engine::Label>();
    Localize::LocaleHelper::Localize(gone, "day");
    Localize::LocaleHelper::Localize(label, "day", {"3"});
    // No Locale table has been parsed yet, so the key itself is shown. The argument is remembered
    // and fills {0} once the table is there.
    EXPECT_EQ(label->Text(), "day");

    gone->Object()->Destroy();
    Step();
    DataBase::Parse<Locale>("key,en\n,\nday,Day {0}");
    Localize::LocaleHelper::OnChangeLanguage();
    EXPECT_EQ(label->Text(), "Day 3");
}

TEST_F(TablesTest, ThePlayersCopiesWinAndOneBrokenTableSparesTheRest) {
    WriteCopy("RecipeData.csv", "id,name\n,\n1,Mine\n");
    WriteCopy("FurnitureData.csv", "id,name\n,\n1,Fine\nshort");
    WriteCopy("CustomerData.csv", "id,order,stage,rewardamount\n,,,\n1,1,1,1\n5,5\\u,1,1");
    WriteCopy("Notes.csv", "not a table of ours");

    internal::CaptureStderr();
    StaticsManager::LoadAllData();
    EXPECT_THAT(internal::GetCapturedStderr(),
                AllOf(HasSubstr("FurnitureData.csv: line 4"),
                      HasSubstr("CustomerData.csv: line 4: a bad escape at '\\u'"), Not(HasSubstr("Notes"))));
    EXPECT_EQ(DataBase::Get<RecipeData>(1)->name, "Mine");
    // A fault costs the whole table, including its good first row, and the shipped records do not
    // step in. IngredientData has no copy from this test, so its nine records are the shipped
    // ones.
    EXPECT_EQ(DataBase::GetCount<FurnitureData>(), 0);
    EXPECT_EQ(DataBase::GetCount<CustomerData>(), 0);
    EXPECT_EQ(DataBase::GetCount<IngredientData>(), 9);
    // Loading also writes a copy of each table that had none: three of the seven were there
    // before, along with the notes.
    EXPECT_THAT(Files::List(StaticsManager::CSV_FOLDER_PATH(), ".csv"), SizeIs(8)) << "seven tables and the notes";
}

TEST_F(TablesTest, ACopyThatIsCutShortIsNotTakenForTheTable) {
    {
        // The inner scope frees the disk again before the second load. A partial copy left behind
        // would count as the player's own table then, and its missing rows would stay missing.
        const FullDisk full;
        StaticsManager::LoadAllData();
    }
    EXPECT_THAT(Files::List(StaticsManager::CSV_FOLDER_PATH(), ".csv"), IsEmpty());
    StaticsManager::LoadAllData();
    EXPECT_EQ(DataBase::GetCount<CustomerData>(), 5);
}

TEST_F(TablesTest, TheShippedTablesFitTogether) {
    internal::CaptureStderr();
    StaticsManager::LoadAllData();
    EXPECT_EQ(internal::GetCapturedStderr(), "");
    EXPECT_EQ(DataBase::GetCount<RecipeData>(), 7);
    EXPECT_EQ(DataBase::GetCount<FurnitureData>(), 11);

    const auto isWholeCents = [](float price) { return std::abs(price * 100 - std::round(price * 100)) < 0.01f; };
    const auto& starter = *DataBase::Get<RecipeData>(static_cast<int>(FoodType::BBurger));
    EXPECT_EQ(starter.purchaseCompleted, 1);
    std::set<std::string> stacks;
    for (const RecipeData* recipe : DataBase::GetValues<RecipeData>()) {
        SCOPED_TRACE(recipe->name);
        EXPECT_EQ(recipe->name, StringConstant::ObjectPoolKeys::FOOD_TYPES.at(recipe->id));
        EXPECT_TRUE(stacks.insert(recipe->recipe).second) << "another recipe has the same layers";
        EXPECT_TRUE(isWholeCents(recipe->basicSellPrice) && isWholeCents(recipe->addSellPrice));

        // The starter recipe is already bought in a new game, so its ingredients count as opened
        // together with the recipe's own. The semicolon joins both lists into one that the
        // converter can read.
        const auto opened =
            Common::Helper::ConvertStringToIntArray(starter.openIngredient + ";" + recipe->openIngredient).value();
        const auto layers = Common::Helper::ConvertStringToIntArray(recipe->recipe).value();
        float cost = 0;
        for (int layer : layers) {
            EXPECT_THAT(opened, Contains(layer)) << "buying the recipe must open all that it needs";
            const auto& ingredient = *DataBase::Get<IngredientData>(layer);
            // A pack's price is spread over its pieces: a pack of 20 for 5 would add 0.25 for each
            // layer that uses it.
            cost += ingredient.price / static_cast<float>(ingredient.pieceCount);
        }
        EXPECT_LT(cost, recipe->basicSellPrice / 2);
    }
    for (const auto* variant : DataBase::GetValues<FurnitureVariantsData>()) {
        EXPECT_NE(DataBase::Get<FurnitureData>(variant->furnitureId), nullptr) << variant->name;
        EXPECT_EQ(variant->currencyType, static_cast<int>(CurrencyType::Money)) << "nothing earns energy";
    }
}
