#pragma once

#include "app/Flattop.h"
#include "playtest/Pilot.h"
#include "support/StoredGame.h"
#include "support/TestFolders.h"

/// The shipped game, played by touches. A test fails if an invariant was broken at any time in it.
///
///     Start(StoredGame().Money(50).StarterFurniture());
///     Reach(*pilot, *Scene::FindFirst<Grill>()->Object());
class GameTest : public TestFolders {
protected:
    GameTest() { UseFolders(options); }

    void Start(const StoredGame& game) {
        Quit();
        game.WriteTo(DataFolder());
        Restart();
    }
    /// Quits, which keeps no more than a kill between two frames would, and starts on what the data folder holds.
    void Restart() {
        Quit();
        pilot.emplace(options, framesPerSecond);
    }
    void Quit() {
        if (pilot) {
            EXPECT_THAT(pilot->Check(), testing::IsEmpty());
        }
        pilot.reset();
    }
    void TearDown() override { Quit(); }

    Engine::Options options = FlattopOptions();
    int framesPerSecond = 60;
    std::optional<Playtest::Pilot> pilot;
};
