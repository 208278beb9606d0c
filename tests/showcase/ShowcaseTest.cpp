/*
 * Runs the showcase scene through the pilot or through text commands and checks what its figures
 * and widgets leave in the settings, on the labels and in the picture. The fixture prepares
 * options with folders of their own, and each test builds its program from them in its body, so it
 * can still change them first.
 */
#include "showcase/program/Showcase.h"

#include <nlohmann/json.hpp>

#include "engine/render/Display.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "playtest/Commands.h"
#include "support/TestFolders.h"

using namespace Engine;
using Playtest::Pilot;
using testing::HasSubstr;

namespace {

class ShowcaseTest : public TestFolders {
protected:
    ShowcaseTest() { UseFolders(options); }

    static Vec3 PositionOf(std::string_view path) { return Scene::Find(path)->Position(); }

    Options options = ShowcaseOptions();
};

TEST_F(ShowcaseTest, TheCrateLandsAndTheStrollerGoesRoundItAndThroughTheGate) {
    Pilot pilot(options);
    float nearest = INFINITY;
    // Measured after every frame, since a single look at the end would miss a walk through the
    // crate. The crate lies near the origin, so the flat length of the stroller's position is its
    // distance from it.
    pilot.afterFrame = [&](double) { nearest = std::min(nearest, glm::length(Flat(PositionOf("Stroller")))); };
    pilot.WaitUntil([] { return PositionOf("Stroller").x > 2.2f; }, 8, "the stroller");

    EXPECT_THAT(PositionOf("Crate"), IsNear(Vec3(0, 0.6f, 0), 0.2f));
    // A crate that bounces may count more than one contact.
    EXPECT_GE(Settings::GetInt("bumps"), 1);
    EXPECT_GT(nearest, 0.65f);
    EXPECT_TRUE(pilot.Shows("passes: <color=green>1"));
}

TEST_F(ShowcaseTest, TwoFingersWorkTwoControlsAtOnce) {
    Pilot pilot(options);
    auto* stick = Scene::FindFirst<Joystick>();
    auto* slider = Scene::FindFirst<Slider>();
    // Finger 0 holds the stick fully right to the end. One second of that moves the puck one unit,
    // stored as 100, while finger 1 drags the slider from 0 to 80.
    pilot.Touch(0, FingerAction::Down, stick->ScreenPointOf({1, 0}));
    pilot.Touch(1, FingerAction::Down, slider->ScreenPointOf(0));
    pilot.Wait(0.5f);
    pilot.Touch(1, FingerAction::Move, slider->ScreenPointOf(80));
    pilot.Wait(0.5f);
    EXPECT_NEAR(Settings::GetInt("puck"), 100, 5);
    EXPECT_NEAR(Settings::GetInt("slider"), 80, 1);
}

TEST_F(ShowcaseTest, TheDriversCommandsWorkEveryWidgetAndFailAloud) {
    Playtest::Commands commands(options, 60);
    // Finger 3 drags the list by 600 to bring Item 11 within reach. The items it passes must not
    // take this for a press, which the missing keys confirm below.
    for (const char* line : {"tap Bell", "press Press me", "press Widgets/Toggle", "press Choice", "press Large",
                             "press Item 1", "touch 3 down 1100 100", "wait 0.1", "touch 3 move 1100 700", "wait 1",
                             "touch 3 up 1100 700", "wait 0.1", "press Item 11"})
        ASSERT_EQ(commands.Run(line), (Json{{"ok", true}})) << line;
    for (const char* key : {"rings", "presses", "toggle", "item 1", "item 11"})
        EXPECT_EQ(Settings::GetInt(key), 1) << key;
    EXPECT_EQ(Settings::GetInt("choice"), 2);
    EXPECT_FALSE(Settings::HasKey("item 2") || Settings::HasKey("item 3") || Settings::HasKey("item 5"));
    EXPECT_THAT(commands.Run("screen").dump(),
                HasSubstr(R"("path":"Panel/Widgets/Title","text":"presses: <color=green>1")"));

    auto frames = commands.Run("stats")["frames"];
    for (const char* line : {"press Item 0", "press Nothing", "tap Camera", "wait soon", "wait -1", "touch 0 up 1 1",
                             "touch 0 down 1", "shot /no/such/folder/a.png", "dance"})
        EXPECT_EQ(commands.Run(line)["ok"], false) << line;
    // Refused commands must not advance the game by a single frame, not even the malformed waits.
    EXPECT_EQ(commands.Run("stats")["frames"], frames);
}

TEST_F(ShowcaseTest, OneSeedGivesTheSamePictureTwiceAndAnotherDoesNot) {
    auto pictureWith = [this](uint64_t seed) {
        // Declared before the pilot, so the folder outlives the program that uses it. A new one
        // for each run keeps saved values from changing the picture, which leaves the seed as the
        // only difference.
        TemporaryFolder fresh;
        options.dataFolder = fresh.Path();
        options.seed = seed;
        Pilot pilot(options);
        pilot.Wait(9);
        pilot.Tap(*Scene::Find("Bell"));
        pilot.Wait(0.2f);
        return pilot.Application().Display().Capture().pixels;
    };
    auto first = pictureWith(5);
    EXPECT_TRUE(first == pictureWith(5));
    EXPECT_FALSE(first == pictureWith(6));
}

} // namespace
