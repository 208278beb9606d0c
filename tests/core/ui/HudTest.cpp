/*
 * Drives the heads-up display as a player would, through presses, taps and typed text, and
 * compares what is shown with the game's own state. Controls are looked up by their path below
 * `HUD`, so renaming an object in the layout breaks these tests. Several of them restart the game
 * or change the screen size, to show that options last and that controls stay within reach.
 */
#include "core/game/GameManager.h"
#include "core/save/PlayerSaveableData.h"
#include "core/save/UserOptions.h"
#include "core/ui/UIManager.h"
#include "core/ui/hud/LeftUpUI.h"
#include "core/ui/overlay/TransparentPartImage.h"
#include "engine/app/Platform.h"
#include "engine/input/Haptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSurvey.h"
#include "player/Player.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Walking.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class HudTest : public GameTest {
protected:
    template <class T>
    static T& At(const std::string& path) {
        // Both the object and its component must exist, as neither result is checked before use.
        return *Scene::Find("HUD/" + path)->Get<T>();
    }
    static float Sensitivity() { return Player::Current()->PlayerSaveableData()->Sensitivity(); }
    static TextField& Field() { return At<TextField>("Settings/Window/Rows/Sensitivity/Field"); }
    static Slider& SensitivitySlider() { return At<Slider>("Settings/Window/Rows/Sensitivity/Slider"); }

    void Type(const std::string& text) {
        pilot->Press(&Field());
        // The line break ends the entry, and the wait below gives the queued characters time to
        // arrive.
        Input::QueueText(text + "\n");
        pilot->Wait(0.1f);
    }
};

TEST_F(HudTest, ShowsTheStoredGameAndFollowsIt) {
    // Level and day are stored from zero and shown from one, so 3 appears as 4 and 9 as 10. The
    // 545 is in minutes: 9 hours and 5 minutes.
    Start(StoredGame().Money(1234.5f).Level(3).Day(9, 545));
    for (const char* text : {"$1234.50", "Store Level 4", "Day 10", "09:05"}) EXPECT_TRUE(pilot->Shows(text)) << text;

    // The amount is added to the balance: 1234.5 - 1231.044 = 3.456, shown as $3.46.
    GameManager::Instance()->SetMoney(-1231.044f);
    GameManager::Instance()->SetEnergy(77);
    GameManager::Instance()->SetExp(50);
    EXPECT_TRUE(pilot->Shows("$3.46"));
    EXPECT_TRUE(pilot->Shows("77"));
    EXPECT_FLOAT_EQ(At<Slider>("RightUp/Exp").Value(), 0.5f);
}

TEST_F(HudTest, AContextButtonRunsOnlyItsLatestActionAndThenTaps) {
    Start(StoredGame());
    Button* button = UIManager::InGameUI()->AcceptButton();
    const int taps = Haptics::TapCount();
    std::string ran;
    UIManager::EnableButton(true, button, [&] { ran += "first"; });
    // Replaces the first action instead of joining it. It records the taps counted so far, and the
    // 0 expected below proves that the action runs before the haptic tap.
    UIManager::EnableButton(true, button, [&] { ran += std::to_string(Haptics::TapCount() - taps); });
    pilot->Press(button);
    // Enabling the button without an action clears the old one, so the next press neither runs
    // anything nor taps.
    UIManager::EnableButton(true, button);
    pilot->Press(button);
    EXPECT_EQ(ran, "0");
    EXPECT_EQ(Haptics::TapCount(), taps + 1);

    UIManager::EnableButton(false, button, [] {});
    EXPECT_FALSE(pilot->CanPress(button));
    EXPECT_FALSE(UIManager::SetActiveButton(true, nullptr));
}

TEST_F(HudTest, ControlsAreLargeAndApartOnEveryScreen) {
    Start(StoredGame());
    // One button for each place; the others share those.
    for (const char* name : {"Take", "Place", "Throw", "Open", "Cook", "Enter", "SoldOut", "Sorry", "Pull", "Accept"})
        Scene::Find("HUD/Buttons/" + std::string(name) + "Button")->SetActive(true);
    // The shapes are 16:9, 19.5:9 and 4:3, from an ordinary wide screen to a very long and a
    // nearly square one.
    for (const Vec2& size : {Vec2(1280, 720), Vec2(2340, 1080), Vec2(1024, 768)}) {
        Screen::SetSize(size);
        // Starts with the two readouts. Each control is compared with everything before it and
        // then added, so every pair of controls is checked once.
        std::vector<Rect> taken{At<UiRect>("LeftUp/Clock").ScreenRect(), At<UiRect>("RightUp").ScreenRect()};
        for (const auto& control : UiSurvey::Controls()) {
            SCOPED_TRACE(control.object->Path() + " at " + std::to_string(size.x));
            const Rect& rect = control.rect;
            EXPECT_GE(std::min(rect.size.x, rect.size.y), 0.11f * size.y);
            // Cutting the control to the screen must not change its size, otherwise part of it
            // lies outside.
            EXPECT_LT(glm::distance(rect.Intersection({{}, size}).size, rect.size), 0.01f);
            // The rectangle is shrunk by 0.1 on each side, so neighbours that merely touch do not
            // count as overlapping.
            for (const Rect& other : taken)
                EXPECT_TRUE(other.Intersection({rect.min + 0.1f, rect.size - 0.2f}).IsEmpty());
            taken.push_back(rect);
        }
        // Two readouts and fourteen controls. The count also keeps the loop from passing because
        // the survey found nothing.
        EXPECT_EQ(taken.size(), 16u);
    }
}

TEST_F(HudTest, OptionsAndSensitivityOutliveARestart) {
    Start(StoredGame());
    pilot->Press("SettingButton");
    EXPECT_TRUE(pilot->Shows("version " + Platform::Version()));
    EXPECT_EQ(Field().Text(), "0.14");
    // The stored value is 1 + 99 times the shown one: 0.14 gives 14.86, and the slider's middle
    // gives 50.5 below.
    EXPECT_FLOAT_EQ(Sensitivity(), 14.86f);
    pilot->Press("Music");
    pilot->Press("Haptics");
    pilot->TapAt(SensitivitySlider().ScreenPointOf(0.5f));
    pilot->Press("Window/Close");
    EXPECT_FALSE(pilot->Shows("Music"));
    pilot->Press("SettingButton");
    // Music is pressed for the second time and is on again, while Haptics and Effects were pressed
    // once and stay off.
    pilot->Press("Music");
    pilot->Press("Effects");

    Restart();
    EXPECT_EQ(std::tuple(UserOptions::EnableBGM(), UserOptions::EnableSFX(), UserOptions::EnableHaptic()),
              std::tuple(true, false, false));
    EXPECT_FLOAT_EQ(Sensitivity(), 50.5f);
    pilot->Press("SettingButton");
    EXPECT_TRUE(Scene::Find("HUD/Settings/Window/Rows/Music/On")->IsActive());
    EXPECT_TRUE(Scene::Find("HUD/Settings/Window/Rows/Effects/Off")->IsActive());
    EXPECT_EQ(Haptics::TapCount(), 0);
}

TEST_F(HudTest, ATypedSensitivityIsClampedOrRefused) {
    Start(StoredGame());
    pilot->Press("SettingButton");
    // 7 is lowered to 1 and -3 raised to 0.01. The leading blank is accepted, and 0.254 is rounded
    // before it is stored, giving 25.75.
    const std::tuple<const char*, const char*, float> accepted[] = {
        {"7", "1.00", 100}, {"-3", "0.01", 1.99f}, {" 0.254", "0.25", 25.75f}};
    for (const auto& [typed, shown, stored] : accepted) {
        Type(typed);
        EXPECT_EQ(Field().Text(), shown);
        EXPECT_FLOAT_EQ(Sensitivity(), stored);
    }
    EXPECT_FALSE(pilot->Shows("Only numbers can be entered!"));
    for (const char* typed : {"abc", "nan", "inf", "1e99", "\b"}) {
        Type(typed);
        EXPECT_TRUE(pilot->Shows("Only numbers can be entered!")) << typed;
        // After a refusal the field and the slider go to fixed values, but the stored sensitivity
        // keeps the last accepted one.
        EXPECT_EQ(Field().Text(), "1");
        EXPECT_FLOAT_EQ(SensitivitySlider().Value(), 0.01f);
        EXPECT_FLOAT_EQ(Sensitivity(), 25.75f);
    }
}

TEST_F(HudTest, BothEscapeButtonsPutThePlayerBack) {
    Start(StoredGame());
    Spawn(R"({ "name": "Way Out", "template": "ui/button", "components": { "EscapeButtonEvent": {} },
               "rect": { "anchor": "left" } })",
          Scene::Find("HUD"));
    // Escaping once at the start shows where the player is put, so the test needs no fixed
    // coordinates.
    GameManager::Instance()->EscapePlayer();
    const Vec3 home = Player::Current()->Object()->Position();
    for (const auto& presses : {std::vector{"Way Out"}, std::vector{"SettingButton", "Window/Escape"}}) {
        Playtest::WalkTo(*pilot, home + Vec3(2, 0, 0));
        for (const char* control : presses) pilot->Press(control);
        EXPECT_THAT(Flat(Player::Current()->Object()->Position()), IsNear(Flat(home), 0.05f));
        EXPECT_FALSE(pilot->Shows("Music"));
    }
}

TEST_F(HudTest, EscapingLeavesADockedPlayerAtHisStation) {
    Start(StoredGame().StarterFurniture());
    Playtest::Dock(*pilot, *Playtest::First<Furniture>(FurnitureType::Counter));
    const Vec3 docked = Player::Current()->Object()->Position();
    pilot->Press("SettingButton");
    pilot->Press("Window/Escape");
    // Compared exactly, without a tolerance, because a docked player must not be moved at all.
    EXPECT_EQ(Player::Current()->Object()->Position(), docked);
}

TEST_F(HudTest, TheFocusOverlayIsOnTopAndStaysHidden) {
    Start(StoredGame());
    auto* image = Scene::FindFirst<TransparentPartImage>();
    EXPECT_FALSE(image->Enabled());
    // 32767 is the largest signed 16-bit number, so no canvas can be sorted above it within that
    // range.
    EXPECT_EQ(image->Canvas()->SortingOrder(), 32767);
    EXPECT_EQ(image->Material()->GetColor("_ImageColor"), image->Color());

    image->SetEnabled(true);
    EXPECT_EQ(Ui::TopmostAt({5, 5}), image->Object());
    UIManager::Hide();
    EXPECT_FALSE(Ui::IsOverLayer(Screen::Size() * 0.5f, Layers::Index("UI")));
}

} // namespace
