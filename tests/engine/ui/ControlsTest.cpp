/*
 * Drives the controls with simulated fingers, keys and typed text, and checks what they report.
 * Each test builds its elements from JSON, hooks callbacks that count or record, and then sends
 * input that is handled frame by frame. Many checks concern what must not happen: clicks after a
 * drag, through a covering element, or on something hidden or disabled. Counters run on through a
 * test, so an unchanged number proves that the input in between was ignored.
 */
#include "UiTest.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGroup.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// The middle of the 1280 x 720 screen, where elements without a position of their own are placed.
const Vec2 Center(640, 360);

class ControlsTest : public UiTest {
protected:
    void CountClicks(std::string_view path) {
        // Buttons share one counter, so a test that hooks several sees their sum.
        At<Button>(path).OnClick.Add([this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AClickGoesDownAndLiftsOnAUsableButton) {
    Show(R"({ "name": "It", "template": "ui/button", "components": { "UiGroup": {} } })");
    CountClicks("It");
    Tap(Center);
    EXPECT_EQ(clicks, 1);

    // Three presses that must not click: lifted elsewhere, begun elsewhere, and cancelled.
    Down(Center);
    Up({10, 10});
    Down({10, 10});
    Up(Center);
    Down(Center);
    Finger(FingerAction::Cancel, Center);
    At<UiGroup>("It").SetInteractable(false);
    Tap(Center);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(At<Button>("It").IsPressed());
    // A group that is not interactable still blocks touches; only the call below lets them pass
    // through.
    EXPECT_TRUE(Ui::IsOverLayer(Center, Layers::Index("UI")));
    At<UiGroup>("It").SetTakesTouches(false);
    EXPECT_EQ(Ui::TopmostAt(Center), nullptr);
}

TEST_F(ControlsTest, APressSurvivesABlinkButNotAFrameOfHiding) {
    Show(R"({ "name": "It", "template": "ui/button" })");
    CountClicks("It");
    for (int hiddenFrames : {0, 1}) {
        Down(Center);
        canvas->Find("It")->SetActive(false);
        // Stepping 0 frames hides and shows the button between two frames, which keeps the press.
        // With one frame hidden the press is lost, so the total stays at 1 in both rounds.
        Step(hiddenFrames);
        canvas->Find("It")->SetActive(true);
        Step();
        EXPECT_EQ(At<Button>("It").IsPressed(), hiddenFrames == 0);
        Up(Center);
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ControlsTest, TwoFingersWorkTwoControls) {
    Show(
        R"({ "name": "Stick", "rect": { "anchor": "bottom-left", "size": 200 }, "components": { "Joystick": { "travel": 50 } } },
            { "name": "Slider", "template": "ui/slider", "components": { "Slider": { "max": 10, "wholeNumbers": true } } })");
    auto& stick = At<Joystick>("Stick");
    // The stick's centre is (100, 100), so 25 to the right is half its travel of 50.
    Down({125, 100}, 1);
    Down(At<Slider>("Slider").ScreenPointOf(3.2f), 2);
    EXPECT_EQ(stick.Direction(), Vec2(0.5f, 0));
    // Whole numbers are on, so 3.2 snaps to 3.
    EXPECT_EQ(At<Slider>("Slider").Value(), 3);

    // 600 above the centre is far past the travel, and the direction is held to a length of 1.
    Move({100, 700}, 1);
    Move({100, 100}, 2);
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    EXPECT_EQ(At<Slider>("Slider").Value(), 0);
    Up({100, 700}, 1);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(ControlsTest, KeysDeflectAStickThatAFingerCouldReach) {
    Show(R"({ "name": "Stick", "rect": { "size": 200 }, "components": { "Joystick": {} } },
            { "name": "Window", "template": "ui/panel", "active": false })");
    auto& stick = At<Joystick>("Stick");
    Input::SetKeyDirection({0, 1});
    EXPECT_EQ(stick.Direction(), Vec2(0, 1));
    // Drops the key direction that is still set; it must not return with the next frame, only with
    // a new direction.
    stick.ResetInput();
    Step();
    EXPECT_EQ(stick.Direction(), Vec2(0));
    Input::SetKeyDirection({-1, 0});
    EXPECT_EQ(stick.Direction(), Vec2(-1, 0));
    // The panel covers the stick, so keys stop working just as a finger would, without waiting for
    // a frame.
    canvas->Find("Window")->SetActive(true);
    EXPECT_EQ(stick.Direction(), Vec2(0));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsAndDoesNotClick) {
    Show(R"({ "name": "List", "template": "ui/scroll", "rect": { "anchor": "center", "size": [300, 200] },
              "overrides": { "Content": { "grid": { "count": [6, 1, 1], "item": { "template": "ui/button" } } } } })");
    CountClicks("List/Content/0");
    CountClicks("List/Content/5");
    // The last row lies outside the visible part of the list, so this tap must miss it.
    Tap(Middle("List/Content/5"));
    const Vec2 first = Middle("List/Content/0");
    Down(first);
    // Moving 20 units turns the press into a scroll, which takes the click away from the button.
    Move(first + Vec2(0, 20));
    Up(first + Vec2(0, 20));
    EXPECT_EQ(clicks, 0);

    Down(Center);
    Move(Center + Vec2(0, 350));
    Up(Center + Vec2(0, 350));
    // The drag goes beyond the end of the list, and the wait gives it time to settle there.
    Wait(1);
    EXPECT_EQ(At<ScrollView>("List").Offset(), At<ScrollView>("List").MaxOffset());
    Tap(Middle("List/Content/5"));
    EXPECT_EQ(clicks, 1);

    // The two rows left fit into the view, so the offset has to fall back to zero.
    for (const char* row : {"List/Content/0", "List/Content/1", "List/Content/2", "List/Content/3"})
        canvas->Find(row)->SetActive(false);
    Step();
    EXPECT_EQ(At<ScrollView>("List").Offset(), Vec2(0));
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    Show(R"({ "name": "Tabs", "components": { "ToggleSet": {}, "Layout": {} }, "children": [
              { "name": "A", "template": "ui/toggle", "components": { "Toggle": { "group": "..", "isOn": true } } },
              { "name": "B", "template": "ui/toggle", "components": { "Toggle": { "group": ".." } } } ] })");
    std::string heard;
    At<Toggle>("Tabs/A").OnValueChanged.Add([&](bool isOn) { heard += isOn ? 'A' : 'a'; });
    At<Toggle>("Tabs/B").OnValueChanged.Add([&](bool isOn) { heard += isOn ? 'B' : 'b'; });
    Tap(Middle("Tabs/B"));
    Tap(Middle("Tabs/B"));
    // The first tap switches A off and then B on. The second cannot switch B off, as one must stay
    // on, but B reports again.
    EXPECT_EQ(heard, "aBB");
    EXPECT_FALSE(canvas->Find("Tabs/A/Box/Mark")->IsActive());
}

TEST_F(ControlsTest, ADropdownUnfoldsOverLaterElements) {
    Show(R"({ "name": "It", "template": "ui/dropdown", "components": { "Dropdown": { "options": ["One", "Two"] } } },
            { "name": "Below", "template": "ui/button", "rect": { "position": [0, -110] } })");
    CountClicks("Below");
    std::vector<int> chosen;
    At<Dropdown>("It").OnValueChanged.Add([&](int index) { chosen.push_back(index); });
    Tap(Center);
    // This option unfolds over the Below button, which must not receive the tap.
    Tap(Middle("It/List/Panel/Scroll/Content/Two"));
    Tap(Center);
    // A tap outside folds the list without choosing, so only index 1 is recorded.
    Tap({10, 10});
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(canvas->Find("It/List")->IsActive());
}

TEST_F(ControlsTest, TypingReplacesTheTextAndEndsOnEnterOrATouchElsewhere) {
    Show(
        R"({ "name": "It", "template": "ui/text-field", "components": { "TextField": { "text": "old", "maxLength": 4 } } })");
    std::vector<std::string> ended;
    At<TextField>("It").OnEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    Tap(Center);
    // The backspace removes the whole é, though it is two bytes long, the line break ends the
    // edit, and the rest is dropped.
    Input::QueueText("1é\b.5\nignored");
    Step();
    Tap(Center);
    // The limit of 4 counts bytes: after "abc" the two-byte é does not fit, d does, and e is too
    // much.
    Input::QueueText("abcéde");
    // The text was queued before the touch, so it must still arrive before the edit ends.
    Tap({10, 10});
    EXPECT_THAT(ended, ElementsAre("1.5", "abcd"));
}

TEST_F(ControlsTest, AClickReachesAColliderAndClimbsToItsTrigger) {
    Spawn(R"({ "components": { "Camera": {}, "WorldTouches": {} } })");
    SceneObject* thing = Spawn(R"({ "position": [0, 0, 5], "components": { "PointerTrigger": {} },
                                    "children": [ { "components": { "BoxCollider": { "size": 1 } } } ] })");
    Show(R"({ "name": "Window", "template": "ui/panel" })");
    auto entry = PointerTrigger::MakeEntry(PointerEventType::Click, [this] { ++clicks; });
    // Added twice on purpose: a tap then counts twice, and after one removal once, which makes 2 +
    // 1 = 3. The last tap misses the collider.
    thing->Get<PointerTrigger>()->AddEntry(entry);
    thing->Get<PointerTrigger>()->AddEntry(entry);
    Tap(Center);
    // The panel covers the scene and keeps the tap from reaching it.
    EXPECT_EQ(clicks, 0);

    canvas->SetActive(false);
    Tap(Center);
    thing->Get<PointerTrigger>()->RemoveEntry(entry);
    Tap(Center);
    Tap({10, 10});
    EXPECT_EQ(clicks, 3);
}

} // namespace
