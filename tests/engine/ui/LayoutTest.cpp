/*
 * Checks where elements end up on screen and what a player can see of them: anchors, canvas
 * scaling, rows and grids, label sizes, coloured text and the survey of visible items. Tests build
 * a canvas from JSON and compare screen rectangles, given as left, bottom, width and height with y
 * pointing up. The expected numbers follow by hand from the 1280 x 720 reference size.
 */
#include "UiTest.h"
#include "engine/app/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSurvey.h"

using namespace Engine;

namespace {

MATCHER_P(IsRect, wanted, "") {
    *result_listener << arg.min.x << ' ' << arg.min.y << ' ' << arg.size.x << ' ' << arg.size.y;
    // Treats the four numbers as one vector, so the tolerance covers their combined error.
    return glm::distance(Vec4(arg.min, arg.size), wanted) < 0.01f;
}

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPlaceRectangles) {
    // The first is centred: 640 - 50 = 590 and 360 - 25 = 335. Insets run left, bottom, right,
    // top, so the third is 1280 - 1 - 3 = 1276 wide. The last turns about its left edge at the
    // centre and so points upward from y = 360.
    const std::pair<std::string, Vec4> cases[] = {
        {R"("rect": { "size": [100, 50] })", {590, 335, 100, 50}},
        {R"("rect": { "anchor": "top-right", "position": [-10, -20], "size": [100, 50] })", {1170, 650, 100, 50}},
        {R"("rect": { "anchor": "fill", "inset": [1, 2, 3, 4] })", {1, 2, 1276, 714}},
        {R"("rect": { "anchor": "fill-top", "size": [0, 60], "inset": [10, 0] })", {10, 660, 1260, 60}},
        {R"("rect": { "anchor": "bottom-left", "size": [100, 50] }, "scale": 2)", {0, 0, 200, 100}},
        {R"("rect": { "pivot": "left", "size": [100, 50] }, "rotation": [0, 0, 90])", {615, 360, 50, 100}},
    };
    for (const auto& [json, wanted] : cases) {
        // Show points canvas at the newest one, so each lookup finds the element of its own case.
        Show(R"({ "name": "It", )" + json + "}");
        EXPECT_THAT(RectOf("It"), IsRect(wanted)) << json;
    }
}

TEST_F(LayoutTest, CanvasHoldsItsReferenceSizeOnAnyScreen) {
    Show(R"({ "name": "It", "rect": { "anchor": "top-right", "size": 100 } })");
    Screen::SetSize({2340, 1080});
    // The smaller of the two ratios sets the scale. Here it is 1080 / 720 = 1.5, which leaves 2340
    // / 1.5 = 1560 units of width.
    EXPECT_EQ(canvas->Get<Canvas>()->Size(), Vec2(1560, 720));
    EXPECT_THAT(RectOf("It"), IsRect(Vec4(2190, 930, 150, 150)));
    Screen::SetSize({1024, 768});
    // Now the width decides: 1024 / 1280 = 0.8, so 100 units take 80 pixels.
    EXPECT_THAT(RectOf("It"), IsRect(Vec4(944, 688, 80, 80)));
}

TEST_F(LayoutTest, RowsAndGridsFollowTheirActiveChildren) {
    Show(R"({ "name": "Row", "rect": { "anchor": "bottom-left" },
              "components": { "Layout": { "spacing": 10, "padding": 5, "align": "left", "fitWidth": true, "fitHeight": true } },
              "children": [ { "name": "A", "rect": { "size": [40, 60] } }, { "name": "B", "rect": { "size": 20 } } ] },
            { "name": "Grid", "rect": { "anchor": "top-left", "size": [250, 0] },
              "components": { "Layout": { "kind": "Grid", "spacing": 10, "fitHeight": true } },
              "grid": { "count": [5, 1, 1], "item": { "rect": { "size": [100, 50] } } } })");
    // Width is 5 + 40 + 10 + 20 + 5 = 80, and height is the taller child's 60 plus padding. B is
    // centred vertically at (70 - 20) / 2 = 25.
    EXPECT_THAT(RectOf("Row"), IsRect(Vec4(0, 0, 80, 70)));
    EXPECT_THAT(RectOf("Row/B"), IsRect(Vec4(55, 25, 20, 20)));
    canvas->Find("Row/A")->SetActive(false);
    // Read without a step in between, so the layout must catch up when asked.
    EXPECT_THAT(RectOf("Row/B"), IsRect(Vec4(5, 5, 20, 20)));

    // Two columns of 100 fit into 250, so five items need three rows: 3 * 50 + 2 * 10 = 170.
    EXPECT_THAT(RectOf("Grid"), IsRect(Vec4(0, 550, 250, 170)));
    EXPECT_THAT(RectOf("Grid/3"), IsRect(Vec4(110, 610, 100, 50)));
}

TEST_F(LayoutTest, LabelsShrinkWrapAndFit) {
    Show(
        R"({ "name": "Tight", "rect": { "size": [100, 40] }, "components": { "Label": { "text": "Quite a long text" } } },
            { "name": "Growing", "rect": { "size": [100, 0] },
              "components": { "Label": { "size": 20, "wrap": true, "fitHeight": true } } })");
    EXPECT_THAT(At<Label>("Tight").TextArea({100, 40}).size.x, testing::AllOf(testing::Gt(90), testing::Le(100.1f)));

    // Neither a tag nor a trailing line break adds a line, while the last text wraps after each
    // word.
    const std::pair<const char*, int> lineCounts[] = {
        {"Fries", 1}, {"<color=red>Fries</color>", 1}, {"Fries\nCoke\n", 2}, {"Burgers burgers burgers", 3}};
    for (const auto& [text, lines] : lineCounts) {
        At<Label>("Growing").SetText(text);
        // The first line is as high as the font size of 20, and each further line adds 25.
        EXPECT_FLOAT_EQ(RectOf("Growing").size.y, 20 + 25 * (lines - 1)) << text;
    }
}

TEST_F(LayoutTest, ColourTagsNeedNoClosingAndOtherBracketsAreText) {
    // Tags nest: closing red returns to green for d. The surplus closing tag is ignored, the
    // unknown tag stays as three letters, and the invalid byte becomes a question mark.
    const auto letters = ParseRichText("a<#00FF00>b<color=#FF0000>é</color>d<b></color></color>\xff");
    std::u32string codes;
    for (const RichLetter& letter : letters) codes += letter.code;
    // Stops the test on a mismatch, since the indexes below rely on eight letters.
    ASSERT_EQ(codes, U"abéd<b>?");
    EXPECT_EQ(letters[0].color, std::nullopt);
    EXPECT_EQ(letters[2].color, Color::Red());
    EXPECT_EQ(letters[3].color, Color::Green());
    EXPECT_EQ(letters[7].color, std::nullopt);
    EXPECT_TRUE(ParseRichText("<color=green>x")[0].color);
}

TEST_F(LayoutTest, SurveyTellsWhatShowsAndWhatIsCovered) {
    Show(R"({ "name": "Under", "template": "ui/button", "with": { "text": "Under" } },
            { "name": "Window", "template": "ui/panel", "components": { "UiGroup": {} } },
            { "name": "Clear", "template": "ui/button", "with": { "text": "Clear" }, "rect": { "anchor": "top" } })");
    EXPECT_THAT(UiSurvey::Texts(), testing::ElementsAre(testing::Field(&UiSurvey::Item::text, "Clear")));
    // The covered button still counts as a control, though its text is not listed and it offers no
    // point to touch.
    EXPECT_EQ(UiSurvey::Controls().size(), 2u);
    EXPECT_FALSE(UiSurvey::PointOn(*canvas->Find("Under")));
    canvas->Find("Window")->SetActive(false);
    EXPECT_EQ(UiSurvey::PointOn(*canvas->Find("Under")), Vec2(640, 360));
}

} // namespace
