/*
 * Starts the built programs as processes of their own and works them from outside: Xvfb supplies
 * the screen, xdotool the mouse and keys. Results are read from the settings database by polling
 * it with sqlite3, so no step relies on a fixed delay. Each test has its own server, which starts
 * with the fixture, gives its number in SetUp and ends in TearDown.
 */
#include <fmt/core.h>

#include <csignal>
#include <thread>

#include "engine/storage/Files.h"
#include "engine/ui/UiSurvey.h"
#include "playtest/Pilot.h"
#include "showcase/program/Showcase.h"
#include "support/Process.h"
#include "support/TestFolders.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

/// The programs as a person starts them: in a real window, with a mouse and keys.
class WindowTest : public TestFolders {
protected:
    // Xvfb writes its display number when it is ready, so reading that line is also the wait for
    // the server.
    void SetUp() override { display = "DISPLAY=:" + server.ReadLine().value(); }
    void TearDown() override {
        server.Signal(SIGTERM);
        server.Finish();
    }

    void Xdotool(const std::string& arguments) {
        ASSERT_EQ(Process::Run(display + " xdotool " + arguments).exitCode, 0);
    }
    void Click(Vec2 point) {
        // The points count y from the bottom and X counts from the top: 100 becomes 620 on a
        // screen 720 high. This fits only while the window sits in the corner at 0 0.
        Xdotool(fmt::format("mousemove {} {} click 1", std::lround(point.x), std::lround(720 - point.y)));
    }

    /// Waits for the running program to store a value that fits; the limit only ends a test that has failed.
    bool Stores(const std::string& key, const std::function<bool(const std::string&)>& fits) {
        // 1200 tries with 50 ms between them allow at least a minute. A failed query or an empty
        // answer only means that the database or the key is not there yet.
        for (int tries = 0; tries < 1200; ++tries, std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
            auto result =
                Process::Run(fmt::format("sqlite3 -readonly {} \"SELECT value FROM settings WHERE key = '{}'\"",
                                         Files::Join(DataFolder(), "settings.db"), key));
            if (result.exitCode == 0 && !result.output.empty() && fits(result.output)) return true;
        }
        return false;
    }
    bool Stores(const std::string& key, const std::string& value) {
        return Stores(key, [&](const std::string& stored) { return stored == value + '\n'; });
    }

    // exec puts Xvfb in the place of the shell, so that SIGTERM reaches the server itself.
    Process server{"sh -c 'exec Xvfb -displayfd 1 -screen 0 1280x720x24 2>/dev/null'"};
    std::string display;
};

TEST_F(WindowTest, TheMouseIsAFingerAndTheKeysMoveTheStickAndTypeWithNoSoundDevice) {
    // A pilot run finds the points to click. It uses a scratch folder and ends with its block, so
    // the real program starts alone and with nothing stored.
    Vec2 bell, button, field;
    {
        TemporaryFolder scratch;
        Options options = ShowcaseOptions();
        options.dataFolder = scratch.Path();
        Playtest::Pilot pilot(options);
        bell = pilot.PointOn(*Scene::Find("Bell")).value();
        button = UiSurvey::PointOn(*Scene::Find("Panel/Widgets/Button")).value();
        field = UiSurvey::PointOn(*Scene::Find("Panel/Widgets/Field")).value();
    }
    // SDL_VIDEODRIVER is removed so that a real window opens, and SDL_AUDIODRIVER names a driver
    // that does not exist, which must not stop the program.
    Process game(fmt::format("-u SDL_VIDEODRIVER {} SDL_AUDIODRIVER=absent {} --data-dir {}", display,
                             BuiltFile("showcase"), DataFolder()));
    if (!Stores("bumps", [](const auto&) { return true; })) {
        game.Signal(SIGKILL);
        auto result = game.Finish();
        FAIL() << "the showcase never dropped its crate; it ended with " << result.exitCode << ":\n" << result.output;
    }
    // Waits for the window, moves it to the corner so that window and screen points agree, and
    // gives it the keyboard.
    Xdotool("search --sync --name Showcase windowmove 0 0 windowfocus --sync");

    Click(bell);
    EXPECT_TRUE(Stores("rings", "1"));
    Click(button);
    EXPECT_TRUE(Stores("presses", "1"));
    Xdotool("keydown d");
    EXPECT_TRUE(Stores("puck", [](const std::string& x) { return std::stoi(x) > 20; }));
    Xdotool("keyup d");
    Click(field);
    // A click takes two frames, and only then does the field listen: this one answers after it.
    EXPECT_TRUE(Stores("field", "1"));
    Xdotool("type salad");
    Xdotool("key BackSpace Return");
    EXPECT_TRUE(Stores("text", "sala"));

    game.Signal(SIGTERM);
    auto result = game.Finish();
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST_F(WindowTest, WhatKeepsTheGameFromStartingIsOneLineAndAFailure) {
    TemporaryFolder broken;
    // Damages a copy, so the built resources stay whole. One stray brace after the end of the
    // scene file is enough for a parse error; it is doubled here because fmt reads single ones.
    Process::Run(
        fmt::format("sh -c 'cd {0} && cp {1} . && cp -rL {2} {3} . && echo {{ >> resources/scenes/restaurant.json'",
                    broken.Path(), BuiltFile("flattop"), BuiltFile("resources"), BuiltFile("bundled")));
    std::string game = BuiltFile("flattop") + " --data-dir " + DataFolder();
    std::string unset = "-u SDL_VIDEODRIVER -u WAYLAND_DISPLAY ";
    // The later --data-dir has to win over the one already in game. Nothing can be created below
    // /dev/null, as it is not a folder.
    const std::pair<std::string, std::string> cases[] = {
        {game + " --fast", "wrong option '--fast'"},
        {game + " --size 12x", "wrong option '--size 12x'"},
        {game + " --size", "--size needs a value"},
        {BuiltFile("playtest") + " --fps 0", "wrong option '--fps 0'"},
        {unset + display + ' ' + game + " --data-dir /dev/null/game", "cannot write to the data folder"},
        {unset + "-u DISPLAY " + game, "display"},
        {unset + "DISPLAY=:9999 " + game, "display"},
        {unset + display + " SDL_AUDIODRIVER=dummy " + broken.Path() + "/flattop --data-dir " + DataFolder(),
         "scenes/restaurant.json: parse error"},
    };
    for (const auto& [command, cause] : cases) {
        auto result = Process::Run(command);
        EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(result.output, HasSubstr(cause));
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

} // namespace
