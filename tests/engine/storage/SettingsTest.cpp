/*
 * Checks that settings survive restarts, wipes, full disks, damaged files and killed processes.
 * Writes go to memory first and reach the database at the end of a frame, so the tests step or
 * restart and then compare the live settings with a separate read of the file. Whatever touches
 * the file from outside first resets the application, and Restart then opens it again.
 */
#include "engine/storage/Settings.h"

#include <sys/wait.h>

#include <csignal>
#include <filesystem>

#include "engine/app/Platform.h"
#include "engine/base/Error.h"
#include "engine/math/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsDatabase.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class SettingsTest : public EngineTest {
protected:
    std::string DatabaseFile() const { return Files::Join(DataFolder(), "settings.db"); }

    StoredValues OnDisk() const {
        // Reads the file itself rather than the settings in memory, so a test can tell the two
        // apart.
        StoredValues values;
        SettingsDatabase().Open(DatabaseFile(), values);
        return values;
    }

    void ListenForNotices() {
        Platform::SetNoticeListener([this](const std::string& notice) { notices.push_back(notice); });
    }

    std::vector<std::string> notices;
};

TEST_F(SettingsTest, AFramesWritesReachTheDiskAtItsEndAndComeBackAfterARestart) {
    // The quote and the semicolon must come back as plain text.
    Settings::SetString("name", "O'Hara; DROP TABLE settings");
    Settings::SetInt("count", -7);
    Settings::SetBool("on", true);
    Settings::SetInt("gone", 1);
    Settings::Save();
    // Save does not write at once; the commit waits for the end of the frame.
    EXPECT_TRUE(OnDisk().empty());
    Step();
    EXPECT_EQ(OnDisk().at("on"), StoredValue(1));

    Settings::DeleteKey("gone");
    // No step comes between the deletion and the restart, so shutting down has to write what is
    // pending.
    Restart();
    EXPECT_THAT(Settings::Keys(), ElementsAre("count", "name", "on"));
    EXPECT_EQ(Settings::GetString("name"), "O'Hara; DROP TABLE settings");
    EXPECT_EQ(Settings::GetInt("count"), -7);
    // A key that holds text yields the caller's default when read as a number.
    EXPECT_EQ(Settings::GetInt("name", 5), 5);

    Settings::DeleteAll();
    Step();
    EXPECT_TRUE(OnDisk().empty());
}

TEST_F(SettingsTest, AfterAWipeForTheNextStartWritesStayInMemoryUntilThen) {
    Settings::SetInt("day", 3);
    Settings::SetInt("money", 50);
    Step();
    Settings::SetInt("money", 60);
    // From here the file is emptied and stays so until the restart, while the game goes on reading
    // and changing its values in memory.
    Settings::DeleteAllForNextStart();
    Settings::SetInt("day", 4);
    Settings::SetInt("level", 1);
    Step();
    Settings::DeleteKey("level");
    Settings::SetInt("money", 70);
    Step();
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_THAT(Settings::Keys(), ElementsAre("day", "money"));
    EXPECT_EQ(Settings::GetInt("money"), 70);

    Restart();
    EXPECT_TRUE(Settings::Keys().empty());
    Settings::SetInt("day", 1);
    Step();
    EXPECT_EQ(OnDisk().at("day"), StoredValue(1));
}

TEST_F(SettingsTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    ListenForNotices();
    {
        // Commits fail for as long as this object lives, which is to the end of the block.
        FullDisk full;
        Settings::SetInt("money", 5);
        Wait(2);
        Settings::SetInt("boxes", 1);
        Wait(2);
    }
    // Four seconds of failing and a second write in between still give a single notice.
    EXPECT_THAT(notices, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_TRUE(OnDisk().empty());
    // No new write is made here: the retry alone must bring both values to disk.
    Wait(1);
    EXPECT_EQ(OnDisk(), (StoredValues{{"boxes", 1}, {"money", 5}}));
}

TEST_F(SettingsTest, AFileThatIsNoDatabaseIsKeptAsideUnderANewNameEachTime) {
    // The second round finds the first ".damaged" file in place and must pick another name instead
    // of replacing it.
    for (std::string ending : {".damaged", ".damaged-2"}) {
        application.reset();
        std::string junk = "this is no database, and it will be kept as " + ending;
        Files::Write(DatabaseFile(), junk);
        Restart();
        // The listener is set only after the start that raised the notice, so the notice has to be
        // kept until someone listens.
        ListenForNotices();
        EXPECT_THAT(std::exchange(notices, {}), ElementsAre(HasSubstr("settings.db" + ending)));
        EXPECT_EQ(Files::Read(DatabaseFile() + ending), junk);
    }
    Settings::SetInt("fresh", 1);
    Restart();
    EXPECT_TRUE(Settings::HasKey("fresh"));
}

TEST_F(SettingsTest, ACutOffFileKeepsWhatCanStillBeRead) {
    // Some 40,000 bytes of values, enough that half the file still holds many whole entries.
    for (int i = 0; i < 400; ++i) Settings::SetString("key " + std::to_string(1000 + i), std::string(100, 'x'));
    application.reset();
    std::filesystem::resize_file(DatabaseFile(), std::filesystem::file_size(DatabaseFile()) / 2);

    Restart();
    EXPECT_TRUE(Files::Exists(DatabaseFile() + ".damaged"));
    EXPECT_GT(Settings::Keys().size(), 100u);
    EXPECT_EQ(OnDisk().size(), Settings::Keys().size());
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsNamed) {
    // A path that leads through a regular file cannot be created as a folder.
    options.dataFolder = DatabaseFile() + "/below-a-file";
    EXPECT_THAT([&] { Restart(); },
                ThrowsMessage<Error>(HasSubstr("cannot write to the data folder " + options.dataFolder)));
}

TEST_F(SettingsTest, AKillNeverLeavesHalfAPairAndASecondGameIsRefused) {
    RandomStream chance(7);
    int last = 0;
    for (int round = 0; round < 25; ++round) {
        // Closed before the fork, so that the child opens the database on its own.
        application.reset();
        int started[2];
        // The pipe only signals by closing: the child shuts its write end once its first pair is
        // committed, and the parent's read then returns 0.
        ASSERT_EQ(pipe(started), 0);
        pid_t writer = fork();
        if (writer == 0) {
            Restart();
            for (int i = last + 1;; ++i) {
                Settings::SetInt("paid", i);
                // Saving between the two halves must not commit "paid" without "goods".
                Settings::Save();
                // The padding of up to 4,999 spaces varies the size of the commits; stoi ignores
                // it when reading the number back.
                Settings::SetString("goods", std::to_string(i) + std::string(i % 5000, ' '));
                Step();
                if (i == last + 1) close(started[1]);
            }
        }
        // The parent's own copy must go too, or the read below would wait forever.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<Error>(HasSubstr("another game")));
        usleep(chance.Range(0, 10'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Restart();
        // The child's first pair was on disk before the kill, so the count must have grown.
        ASSERT_GT(Settings::GetInt("paid"), last);
        last = Settings::GetInt("paid");
        ASSERT_EQ(std::stoi(Settings::GetString("goods")), last);
    }
}

} // namespace
