/*
 * Spoils the stored files of a played game in one way at a time and checks how much the next start
 * still holds. SetUp plays a rich game and keeps its holdings, setting keys and table names,
 * together with a copy of the data folder. A round puts that copy back, damages a value, a table
 * or the length of the settings file, starts the game and compares its holdings with those kept.
 * The full disk test takes away the room to write instead.
 */
#include <filesystem>

#include "endurance/Endurance.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "playtest/bot/Bot.h"
#include "service/orders/OrderManager.h"
#include "support/FullDisk.h"

using namespace Engine;
using namespace Playtest;

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Both lists must be sorted, as Holdings leaves them. Repeated lines are counted: three equal
// lines against two leave one.
Lines Without(const Lines& all, const Lines& some) {
    Lines rest;
    std::ranges::set_difference(all, some, std::back_inserter(rest));
    return rest;
}

/// A game saved in the rush, with paid orders waiting, which each test damages over and over.
class DamageTest : public GameTest {
protected:
    void SetUp() override {
        Start(RichGame().FurnitureBox(FurnitureType::Grill, {22.2f, 0, 19.6f}));
        Bot(*pilot).PlayFor(40);
        while (OrderManager::Instance()->GetOrderCount() < 3) TakePayment(*pilot, 120);
        // Holdings reads live objects, so it has to run before Quit. The folder is copied after
        // Quit, when the game no longer writes to it.
        whole = Holdings();
        keys = Settings::Keys();
        tables = Resources::List("CSV", ".csv");
        Quit();
        fs::copy(DataFolder(), backup.Path(), fs::copy_options::recursive);
    }

    // The game is closed before its files are replaced. The folder is removed first so that
    // nothing an earlier round added, such as a .damaged file, is left in it.
    void Restore() {
        Quit();
        fs::remove_all(DataFolder());
        fs::copy(backup.Path(), DataFolder(), fs::copy_options::recursive);
    }
    Lines HoldingsAtStart() {
        Application application(options);
        return Holdings();
    }
    std::string InFolder(const std::string& file) const { return Files::Join(DataFolder(), file); }

    TemporaryFolder backup;
    Lines whole, keys, tables;
};

/// What takes the place of a value or a table; no text removes it.
struct Replacement {
    const char* name;
    std::optional<std::string> text;
};

void PrintTo(const Replacement& replacement, std::ostream* out) {
    *out << replacement.name;
}

class ReplacementTest : public DamageTest, public testing::WithParamInterface<Replacement> {};

TEST_P(ReplacementTest, OfOneStoredValueCostsAtMostThatValue) {
    const Lines oneOfEachKind{"Customer",         "Customer_0",           "Furniture_7",
                              "Furniture_2_0",    "IngredientBox_3",      "IngredientBox_3_0",
                              "FurnitureBox_2_0", "PlayerDataType_Money", "PlayerDataType_Time",
                              "recipe_key_3",     "TutorialStep"};
    for (const std::string& key : ShortOrSoak(oneOfEachKind, keys)) {
        SCOPED_TRACE(key);
        Restore();
        {
            SettingsDatabase database;
            StoredValues values;
            database.Open(InFolder("settings.db"), values);
            // Once the values just read are dropped, the map holds at most the replacement. A key
            // that is named to Write but absent from the map is the removed case.
            values.clear();
            if (GetParam().text) values[key] = *GetParam().text;
            ASSERT_TRUE(database.Write({key}, values));
        }
        Lines left = HoldingsAtStart();
        // One line may go and one may come, since a spoilt value can alter a line as well as drop
        // it: other money means one dollars line less and a different one more.
        EXPECT_THAT(Without(whole, left), testing::SizeIs(testing::Le(1)));
        EXPECT_THAT(Without(left, whole), testing::SizeIs(testing::Le(1)));
        Restart();
        pilot->Wait(3);
        Quit();
    }
}

TEST_P(ReplacementTest, OfOneTableCostsNothingThatIsStored) {
    for (const std::string& table : tables) {
        SCOPED_TRACE(table);
        Restore();
        std::string copy = InFolder(table + ".csv");
        GetParam().text ? Files::Write(copy, *GetParam().text) : fs::remove(copy);
        try {
            Pilot(options).Wait(ShortOrSoak(20, 60));
        } catch (const Error& error) {
            // Refusing to start is accepted if the message names the table, here without its
            // folder: "CSV/Name" is looked for as "Name".
            EXPECT_THAT(error.what(), testing::HasSubstr(table.substr(table.find('/') + 1)));
        }
        // With the spoilt copy gone, the next start shows whether the bad run harmed what was
        // stored.
        fs::remove(copy);
        EXPECT_EQ(HoldingsAtStart(), whole);
    }
}

const auto Replacements = testing::Values(Replacement{"Removed", std::nullopt}, Replacement{"Emptied", ""},
                                          Replacement{"Junk", "\xFF{junk,\"\n-1,\n\\q,["});
INSTANTIATE_TEST_SUITE_P(Short, ReplacementTest, Replacements);
INSTANTIATE_TEST_SUITE_P(Soak, ReplacementTest, Replacements);

/// One member of a furniture record, a hundred thousand lists deep.
std::string NestedFarTooDeep() {
    // The brackets balance, so the text is well-formed JSON and only its depth is out of the
    // ordinary.
    return R"({"ParentId":0,"IngredientSubCounts":)" + std::string(100000, '[') + std::string(100000, ']') +
           R"(,"FoodCounts":[]})";
}

INSTANTIATE_TEST_SUITE_P(SoakOdd, ReplacementTest,
                         testing::Values(Replacement{"Lowest", "-2147483648"}, Replacement{"Highest", "2147483647"},
                                         Replacement{"OtherRecord", R"({"ParentId":1e99})"},
                                         Replacement{"EscapeCutShort", "id,key,name\n,,\n5,5\\u12,x"},
                                         Replacement{"NestedFarTooDeep", NestedFarTooDeep()}));

/// The parameter is the number of bytes between one cut and the next.
class CutTest : public DamageTest, public testing::WithParamInterface<int> {};

TEST_P(CutTest, ACutOffFileStartsWithWhatIsLeftAndIsKept) {
    auto size = fs::file_size(InFolder("settings.db"));
    // The size is unsigned, so stepping below zero wraps to a huge number and ends the loop. With
    // 10000 bytes and a step of 4999, the lengths tried are 9999, 5000 and 1.
    for (auto kept = size - 1; kept < size; kept -= GetParam()) {
        SCOPED_TRACE(kept);
        Restore();
        fs::resize_file(InFolder("settings.db"), kept);
        Lines left = HoldingsAtStart();
        EXPECT_TRUE(left == whole || Files::Exists(InFolder("settings.db.damaged")));
        Restart();
        pilot->Wait(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Short, CutTest, testing::Values(4999));
INSTANTIATE_TEST_SUITE_P(Soak, CutTest, testing::Values(499));

TEST_F(DamageTest, AFullDiskIsToldOfAndNothingIsLostOnceThereIsRoom) {
    Restart();
    {
        FullDisk full;
        pilot->WaitUntil([this] { return pilot->Shows("cannot be saved"); }, 3, "the notice");
        Bot(*pilot).PlayFor(30);
    }
    pilot->Wait(1);
    // Taken once the disk has room again and the game has run on for a moment, so it includes what
    // was earned while nothing could be saved.
    Lines held = Holdings();
    Quit();
    {
        FullDisk full;
        try {
            EXPECT_EQ(HoldingsAtStart(), held);
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("settings.db"));
        }
    }
    EXPECT_EQ(HoldingsAtStart(), held);
}

} // namespace
