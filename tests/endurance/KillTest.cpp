/*
 * Kills a running game at random moments and checks that the next start has what the last finished
 * frame held. The game runs in a forked child, where a Diarist writes the holdings into shared
 * memory each frame and a hook then marks the frame as finished. The parent polls that mark, kills
 * the child, starts the game in its own process and compares the holdings with the diary.
 */
#include <sys/mman.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "endurance/Endurance.h"
#include "engine/math/Random.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Guided.h"

using namespace Playtest;

namespace {

std::string HoldingsText() {
    std::string text;
    for (const std::string& line : Holdings()) text += line + '\n';
    return text;
}

/// Memory that a game shares with the test that kills it: its holdings just before each of its last commits.
struct Diary {
    // With 7 frames written and 6 finished, pages 1 and 0 are the ones to compare, and the next
    // write goes to page 8 % 3 = 2, so it spoils neither.
    static constexpr int Pages = 3;

    /// Frames written down, and frames finished.
    std::atomic<int> written = 0, finished = 0;
    char pages[Pages][8192];

    std::string Page(int frame) const { return pages[frame % Pages]; }
};

class Diarist : public Engine::Component {
public:
    Diary* diary = nullptr;

    void Write() {
        char* page = diary->pages[(diary->written + 1) % Diary::Pages];
        // Text beyond 8191 characters would be cut, so the holdings have to fit a page.
        std::snprintf(page, sizeof diary->pages[0], "%s", HoldingsText().c_str());
        // Counted only after the page is complete, so a kill in the middle of writing never leaves
        // written pointing at half a page.
        ++diary->written;
    }

private:
    void LateUpdate() override { Write(); }
};

/// Odd chains begin with a new game, even ones with a rich restaurant; each start goes on from the last kill.
class KillTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    KillTest() {
        // Shared and mapped before any fork, so that the parent sees what the child writes.
        void* shared = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        diary = static_cast<Diary*>(shared);
    }
    ~KillTest() override { munmap(diary, sizeof(Diary)); }

    [[noreturn]] void PlayUntilKilled() {
        try {
            Pilot player(options);
            auto* diarist = Engine::Scene::Create("Diarist")->Add<Diarist>();
            diarist->diary = diary;
            diarist->Write();
            diary->finished = diary->written.load();
            player.afterFrame = [this](double) { diary->finished = diary->written.load(); };
            PlayTutorial(player);
            Bot(player).PlayFor(1e6);
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        // The child must not return into the test runner, or it would go on with the parent's
        // tests.
        _exit(1);
    }

    void KillAfter(int frames, int microseconds) {
        // Resets the counters and zeroes the pages before the child exists.
        new (diary) Diary();
        pid_t game = fork();
        if (game == 0) PlayUntilKilled();
        while (diary->finished < frames) {
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
            usleep(200);
        }
        usleep(microseconds);
        kill(game, SIGKILL);
        // Waits until the child is really gone, so that the next start has the files to itself.
        waitpid(game, nullptr, 0);
    }

    std::string HoldingsAtNextStart() {
        Engine::Application application(options);
        return HoldingsText();
    }

    Diary* diary;
};

TEST_P(KillTest, TheNextStartHasAllThatTheLastFinishedFrameHeld) {
    Engine::RandomStream chance(GetParam());
    if (GetParam() % 2) {
        std::string newGame = HoldingsAtNextStart();
        for (int kills = 0; kills < ShortOrSoak(2, 5); ++kills) {
            std::filesystem::remove_all(DataFolder());
            KillAfter(0, chance.Range(0, 120'000));
            // At most the entry made at start-up was written, so no later frame can have changed
            // the new game.
            if (diary->written <= 1) {
                EXPECT_EQ(HoldingsAtNextStart(), newGame) << "after a kill during the first start";
            }
        }
    } else {
        RichGame().WriteTo(DataFolder());
    }

    for (int kills = 0; kills < ShortOrSoak(4, 25); ++kills) {
        options.seed = chance.Bits();
        // An ASSERT inside KillAfter leaves only that function; this wrapper ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(KillAfter(chance.Range(1, 5000), chance.Range(0, 1000)));
        // The kill may have come between a frame's commit and its end.
        ASSERT_THAT(HoldingsAtNextStart(), testing::AnyOf(diary->Page(diary->finished), diary->Page(diary->written)))
            << "after kill " << kills;
    }
    Restart();
    pilot->Wait(5);
}

INSTANTIATE_TEST_SUITE_P(Short, KillTest, testing::Range(1, 3));
INSTANTIATE_TEST_SUITE_P(Soak, KillTest, testing::Range(1, 9));

} // namespace
