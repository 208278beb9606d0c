/*
 * Checks the short message that rises and fades by itself and the two lines that stand until
 * hidden. Each test reads a line's text, height and alpha as one `Look`, whose floats are compared
 * exactly, so it must look when the movement is at rest or has just begun.
 */
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "support/GameTest.h"

using namespace Engine;
using Util::SimpleTM::SimpleToastMessage;

namespace {

/// The text, the height and the alpha of a line's box.
using Look = std::tuple<std::string, float, float>;

class ToastTest : public GameTest {
protected:
    // Runs before `Restart`, so the game starts without a scene.
    ToastTest() { options.scene.clear(); }

    static SceneObject& Box(const std::string& line) { return *Scene::Find(line + "/Align/Box"); }
    static Look LookOf(const std::string& line) {
        return {Box(line).GetInChildren<Label>()->Text(), Box(line).Get<UiRect>()->AnchoredPosition().y,
                Box(line).Get<UiGroup>()->Alpha()};
    }
};

TEST_F(ToastTest, ANewToastCutsTheOldOneOffCallbackAndAll) {
    Restart();
    std::string finished;
    SimpleToastMessage::Show("One", [&] { finished += "one"; });
    pilot->Wait(1);
    // An empty text is ignored, and the first toast stays in its resting place.
    SimpleToastMessage::Show("");
    EXPECT_EQ(LookOf("Toast"), Look("One", 50, 1));
    // Nothing is hit at the toast's centre, so it does not catch touches meant for what lies
    // beneath.
    EXPECT_EQ(Ui::TopmostAt(Box("Toast").Get<UiRect>()->ScreenRect().Center()), nullptr);

    SimpleToastMessage::Show("Two", [&] { finished += "two"; });
    EXPECT_EQ(LookOf("Toast"), Look("Two", 0, 0));
    // The toast takes between 2.4 and 2.6 seconds in all. The first one's callback never runs,
    // because it was cut off.
    pilot->Wait(2.4f);
    EXPECT_EQ(finished, "");
    pilot->Wait(0.2f);
    EXPECT_EQ(LookOf("Toast"), Look("Two", 120, 0));
    EXPECT_EQ(finished, "two");
}

TEST_F(ToastTest, TheTwoStandingLinesAreIndependent) {
    Restart();
    SimpleToastMessage::Display("Hint");
    SimpleToastMessage::Display("");
    SimpleToastMessage::DisplayItemView("Items");
    pilot->Wait(5);
    SimpleToastMessage::HideItemView();
    // Five seconds do not wear the hint out, and hiding the item line leaves it alone.
    EXPECT_EQ(LookOf("HintLine"), Look("Hint", 50, 1));
    EXPECT_EQ(LookOf("ItemLine"), Look("Items", 120, 0));
    SimpleToastMessage::Hide();
    EXPECT_EQ(LookOf("HintLine"), Look("Hint", 120, 0));
}

} // namespace
