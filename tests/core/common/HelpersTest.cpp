/*
 * Tests the shared helpers for rounding, angles, curves, text parsing, lookup, bounds and
 * dropdowns, mainly at their limits and with input they cannot use. The plain functions are called
 * directly, while the bounds and dropdown tests spawn objects through the engine fixture.
 */
#include "core/common/Collections.h"
#include "core/common/Helper.h"
#include "core/common/JsonHelper.h"
#include "core/common/MyMath.h"
#include "engine/ui/Dropdown.h"
#include "support/EngineTest.h"

using namespace Common::Helper;
using namespace MyMath::Math;
using namespace testing;

using HelpersTest = EngineTest;

TEST_F(HelpersTest, RoundingAddsAHalfAndCutsTowardsZero) {
    // -1.236 scales to -123.6; adding a half gives -123.1, which is cut to -123, so the result is
    // -1.23 and not -1.24.
    EXPECT_EQ(RoundVector3({1.234f, -1.236f, 2.5f}, 2), Vec3(1.23f, -1.23f, 2.5f));
    EXPECT_EQ(RoundVector3({2.5f, -2.5f, 0}, 0), Vec3(3, -2, 0));
    // -0.011 scales to -1.1 and, with the half added, is cut to zero; the JSON has to show it as 0
    // without a minus sign.
    const Vec3 tiny = RoundVector3({-0.011f, 1.25f, 3}, 2);
    EXPECT_EQ(Json::JsonWrapping(Json::ConvertVector3ToJson("_pos", tiny.x, tiny.y, tiny.z)),
              R"({"_pos":{"x":0,"y":1.25,"z":3}})");
}

TEST_F(HelpersTest, FrontAndSignedAnglesAtTheirLimits) {
    EXPECT_TRUE(CheckFront({0, 0, 1}, {}, {5, 0, 0.1f}));
    EXPECT_FALSE(CheckFront({0, 0, 1}, {}, {5, 0, 0}));
    EXPECT_FALSE(CheckFront({0, 0, 1}, {}, {}));
    EXPECT_EQ(GetAngleFromEuler(180), 180);
    EXPECT_EQ(GetAngleFromEuler(180.5f), -179.5f);
    // Halfway along, a quadratic curve weighs its points 1/4, 1/2 and 1/4: x is 0.5 + 0.5 and y is
    // 0.5 * 2.
    EXPECT_EQ(CalculateBezierPoint({}, {1, 2, 0}, {2, 0, 0}, 0.5f), Vec3(1, 1, 0));
}

TEST_F(HelpersTest, BadTextsAndIndicesGiveTheirFallbacks) {
    EXPECT_EQ(GetColorFromHex("#5A331D"), (Color{90 / 255.0f, 51 / 255.0f, 29 / 255.0f, 1}));
    EXPECT_EQ(GetColorFromHex("brown"), Color::White());
    EXPECT_THAT(ConvertStringToIntArray("1;-4;6"), Optional(ElementsAre(1, -4, 6)));
    for (const char* text : {"", "1;;2", "1;x"}) EXPECT_FALSE(ConvertStringToIntArray(text)) << text;

    for (int index : {-1, 2}) {
        int value = 9;
        EXPECT_FALSE(Util::CollectionExtensions::TryGetValue(std::vector{4, 5}, index, value));
        EXPECT_EQ(value, 0);
    }
}

TEST_F(HelpersTest, BoundsAreInTheObjectsOwnSpaceHoweverItIsTurned) {
    WriteResource("models/plank.json", R"([{"box": [1, 0.2, 0.4], "bevel": 0}])");
    SceneObject* object = Spawn(R"({"position": [3, 1, 2], "rotation": [20, 45, 0], "scale": 2, "children": [
        {"model": "plank"}, {"model": "plank", "position": [0, 1, 0], "active": false}]})");

    Engine::Bounds bounds;
    GetBoundsFromChildrenIgnoringParentRotation(object, bounds, false);
    EXPECT_THAT(bounds.size, IsNear(Vec3(1, 0.2f, 0.4f), 1e-3f));
    // Counting the inactive plank at height 1 stretches the box from -0.1 to 1.1, hence a height
    // of 1.2 around 0.5. The next call, for an object without children, must leave these bounds as
    // they are.
    GetBoundsFromChildrenIgnoringParentRotation(object, bounds, true);
    GetBoundsFromChildrenIgnoringParentRotation(Spawn("{}"), bounds, true);
    EXPECT_THAT(bounds.size, IsNear(Vec3(1, 1.2f, 0.4f), 1e-3f));
    EXPECT_THAT(bounds.center, IsNear(Vec3(0, 0.5f, 0), 1e-3f));
}

TEST_F(HelpersTest, ADropdownReportsMembersToItsLatestListenerOnly) {
    auto* dropdown = Spawn(R"({"template": "ui/dropdown"})")->Get<Engine::Dropdown>();
    std::vector<TrayType> chosen;
    // This listener fails the test if it is ever called, so the second set-up has to replace it.
    UI::InitializeDropdown<FoodType>(dropdown, [] { ADD_FAILURE(); });
    UI::InitializeDropdown<TrayType>(dropdown, [&](TrayType type) { chosen.push_back(type); });

    dropdown->SetValue(2);
    EXPECT_THAT(dropdown->Options(), ElementsAre("None", "Default", "PaperBag"));
    EXPECT_THAT(chosen, ElementsAre(TrayType::PaperBag));
}
