/*
 * Draws small scenes into a picture of 320 by 180 and reads back the colour at chosen points of
 * the world. The usual path is to spawn objects, call Draw(), which fills the picture and returns
 * the counts of that drawing, and then ask At() for a pixel. At() reads the last picture taken, so
 * a change to the scene shows up after another Draw(). A few tests stay off that path: camera
 * arithmetic, particle lifetimes, and the errors for an unwritable picture and a missing display.
 */
#include "engine/app/Platform.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Sky.h"
#include "engine/render/WorldModel.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

const Vec3 Black(0), Red(1, 0, 0), Green(0, 1, 0), Blue(0, 0, 1), White(1);

// The tolerance of 0.03 is nearly 8 steps of 255, which leaves room for rounding in blending and
// in the 8-bit picture.
testing::Matcher<Vec3> Shows(Vec3 color) {
    return IsNear(color, 0.03f);
}

/// A camera at the origin that looks along +z at a black background.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize({320, 180});
        // With glow on and shade at 0 the cube shows its plain colour, so tests can compare pixels
        // without working out any light.
        WriteResource("models/cube.json", R"([{"box": 1, "bevel": 0, "glow": true, "shade": 0}])");
        camera = Spawn(R"({"name": "Eye", "components": {"Camera": {}}})")->Get<Camera>();
    }

    SceneObject* Cube(Vec3 position, Vec3 color, SceneObject* parent = nullptr, float alpha = 1) {
        SceneObject* cube = Spawn(R"({"name": "Cube", "model": "cube"})", parent);
        cube->SetPosition(position);
        cube->Get<WorldModel>()->Material().SetVector("_BaseColor", {color, alpha});
        return cube;
    }
    // Replaces the picture, so a test that compares two drawings has to copy the first one before
    // it calls this again.
    const DrawStats& Draw() {
        application->Display().background = Color::Black();
        picture = application->Display().Capture();
        return application->Display().LastStats();
    }
    /// The colour where a point of the world shows.
    Vec3 At(Vec3 world) const {
        const glm::ivec2 point = Vec2(camera->ToScreen(world));
        // Screen points count y from the bottom and picture rows from the top: y = 0 is row 179.
        const uint8_t* pixel = picture.At(point.x, picture.height - 1 - point.y);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    Camera* camera;
    Picture picture;
};

TEST_F(DrawingTest, ScreenPointsAndRaysAgree) {
    // The view is 60 degrees high, so at depth 2 a point at height 2 * tan(30°) lies on the upper
    // edge, y = 180, with its depth as z.
    EXPECT_THAT(camera->ToScreen({0, std::tan(Pi / 6) * 2, 2}), IsNear(Vec3(160, 180, 2), 0.01f));
    camera->Object()->SetPose({1, 2, 3}, FromEuler({20, 130, 0}));
    const Ray ray = camera->RayThrough({40, 150});
    const Vec3 screen = camera->ToScreen(ray.At(5));
    // The depth is compared with itself because it is not 5: the ray leaves at a slant, and z
    // measures along the view.
    EXPECT_THAT(screen, IsNear(Vec3(40, 150, screen.z), 0.01f));
    EXPECT_THAT(camera->FromScreen(screen), IsNear(ray.At(5), 1e-3f));
    EXPECT_LT(camera->ToViewport(ray.At(-1)).z, 0);
}

TEST_F(DrawingTest, CopiesShareACallAndWhatIsUnseenCostsNothing) {
    Cube({-2, 1, 5}, Red);
    Cube({2, -1, 5}, Blue);
    Cube({4, -2, 10}, Green);
    Cube({0, 0, -5}, White);
    Cube({0, 0, 5}, White)->SetActive(false);
    const DrawStats stats = Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    // A cube has 12 triangles. The one behind the camera and the inactive one add none, and
    // different colours do not split the call.
    EXPECT_EQ(stats.triangles, 3 * 12);
    EXPECT_THAT(At({-2, 1, 5}), Shows(Red));
    EXPECT_THAT(At({2, -1, 5}), Shows(Blue));
    EXPECT_THAT(At({0, 0, 5}), Shows(Black));
}

TEST_F(DrawingTest, LeavingOutTheUnseenPartsOfALargeMeshChangesNoPixel) {
    WriteResource("models/rings.json", R"([{"torus": [1, 0.3], "sides": 24, "tubeSides": 12, "rot": [50, 0, 0],
                                            "ring": {"count": 6, "radius": 3}, "color": ["cherry", "teal"]}])");
    const char* rings =
        R"({"name": "Rings", "model": "rings", "position": [0, 0, 2], "rotation": [10, 20, 0], "scale": [-1, 1.5, 1]})";
    Spawn(rings);
    const int chosen = Draw().triangles;
    // Kept as a copy, since the next Draw() overwrites the picture.
    const Picture partly = picture;
    // Two copies share a call, which draws them whole.
    Spawn(rings);
    // The copies lie in the same place, so the picture should match, while half of the count is
    // one whole mesh. The single copy must have drawn less than 70% of that.
    EXPECT_LT(chosen, Draw().triangles / 2 * 0.7);
    int different = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) different += std::abs(picture.pixels[i] - partly.pixels[i]) > 8;
    EXPECT_LT(different, 12);
}

TEST_F(DrawingTest, AGhostShowsOnlyItsNearestSurfaceAndTheForegroundShowsThroughAWall) {
    Cube({0, 0, 4}, Blue, nullptr, 0.5f);
    Cube({0, 0, 4.5f}, Blue, nullptr, 0.5f);
    Cube({0, 0, 8}, Red);
    Draw();
    // Half of the nearer blue over red. Had the second ghost been blended in too, red would be
    // down to 0.25.
    EXPECT_THAT(At({0, 0, 4}), Shows({0.5f, 0, 0.5f}));

    Cube({0, 0, 2}, White);
    Cube({0, 0, 4}, Green, Spawn(R"({"name": "Hands", "components": {"Foreground": {}}})"));
    Draw();
    // The green cube's front is at z = 3.5 and ends at x = 0.5. The white one, at z = 2, covers
    // both points, so green just inside that edge means it was drawn over the wall.
    EXPECT_THAT(At({0.45f, 0, 3.5f}), Shows(Green));
    EXPECT_THAT(At({0.55f, 0, 3.5f}), Shows(White));
}

TEST_F(DrawingTest, PanesOfGlassBlendFromTheBack) {
    WriteResource("models/pane.json", R"([{"quad": [1, 1], "glass": 0.5, "glow": true, "shade": 0}])");
    // The near pane is spawned first, so drawing in order of creation would give (0.25, 0, 0.5)
    // instead of (0.5, 0, 0.25).
    Spawn(
        R"({"name": "Near", "position": [0, 0, 3], "model": "pane", "components": {"WorldModel": {"color": "#ff0000"}}})");
    Spawn(
        R"({"name": "Far", "position": [0, 0, 4], "model": "pane", "components": {"WorldModel": {"color": "#0000ff"}}})");
    Draw();
    EXPECT_THAT(At({0, 0, 3}), Shows({0.5f, 0, 0.25f}));
}

TEST_F(DrawingTest, AnOutlineRimsTheJointSilhouetteOfWhatIsStillUnderIt) {
    SceneObject* pair = Spawn(R"({"name": "Pair", "components": {"Outline": {"width": 24}}})");
    Cube({-0.5f, 0, 4}, Red, pair);
    SceneObject* right = Cube({0.5f, 0, 4}, Red, pair);
    // Called once both cubes are children, so the outline knows of them.
    pair->Get<Outline>()->CollectRenderers();
    Draw();
    EXPECT_THAT(At({1.04f, 0, 3.5f}), Shows(Green));
    // The cubes meet at x = 0. A rim round each cube by itself would show here; a joint one leaves
    // the seam alone.
    EXPECT_THAT(At({0.04f, 0, 3.5f}), Shows(Red));

    // The renderers are not collected again, yet the detached cube must lose its rim.
    right->SetParent(nullptr);
    Draw();
    EXPECT_THAT(At({1.04f, 0, 3.5f}), Shows(Black));
    pair->Get<Outline>()->SetEnabled(false);
    Draw();
    EXPECT_THAT(At({-1.04f, 0, 3.5f}), Shows(Black));
}

TEST_F(DrawingTest, SpritesShowDrawingsAndModelsTheRightWayRound) {
    WriteResource("icons/flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">
                                       <rect width="4" height="4" fill="#00f"/></svg>)");
    Spawn(
        R"({"name": "A", "position": [-2, 0, 4], "components": {"WorldSprite": {"sprite": "icons/flag", "size": 2}}})");
    Spawn(
        R"({"name": "B", "position": [2, 0, 4], "components": {"WorldSprite": {"sprite": "models/cube", "size": 2}}})");
    Cube({0, 0, 4}, Red, nullptr, 0.5f);
    Draw();
    // The drawing is blue in its upper left quarter only, so these three points tell a mirrored or
    // upside-down sprite from a right one.
    EXPECT_THAT(At({-2.5f, 0.5f, 4}), Shows(Blue));
    EXPECT_THAT(At({-2.5f, -0.5f, 4}), Shows(Black));
    EXPECT_THAT(At({-1.5f, 0.5f, 4}), Shows(Black));
    EXPECT_THAT(At({2, 0, 4}), Shows(White));
    EXPECT_THAT(At({2.95f, 0.95f, 4}), Shows(Black));
    EXPECT_THAT(At({0, 0, 4}), Shows(Red * 0.5f)) << "taking a model's picture must not disturb the frame";
}

TEST_F(DrawingTest, DuskDarkensTheStreetButNotTheRoom) {
    WriteResource("models/wall.json", R"([{"quad": [1, 1], "color": "#c0c0c0"}])");
    Spawn(R"({"template": "restaurant/lighting"})");
    const Vec3 indoors(16, 2, 11), outdoors(17.5f, 2, 9), sky(15, 4, 11);
    for (const Vec3& place : {indoors, outdoors}) Spawn(R"({"name": "Wall", "model": "wall"})")->SetPosition(place);
    camera->Object()->SetPosition({16, 2, 5});
    Draw();
    // Daylight colours are taken as the measure, so the test does not depend on the exact values
    // in the lighting template.
    const Vec3 indoorsByDay = At(indoors), outdoorsByDay = At(outdoors), skyByDay = At(sky);

    Sky::Current()->Material().SetFloat("_Exposure", 0.125f);
    Scene::Find("Lighting/Sun")->SetEulerAngles({210, 0, 0});
    Draw();
    EXPECT_THAT(At(indoors), Shows(indoorsByDay));
    EXPECT_LT(At(outdoors).g, outdoorsByDay.g * 0.7f);
    EXPECT_LT(At(sky).g, skyByDay.g * 0.7f);
}

TEST_F(DrawingTest, ParticlesLiveOutTheirTimeAfterAStop) {
    auto* steam =
        Spawn(R"({"name": "Steam", "components": {"ParticleEmitter": {"rate": 10, "loop": true, "lifetime": 1}}})")
            ->Get<ParticleEmitter>();
    EXPECT_FALSE(steam->IsPlaying());
    steam->Play();
    Wait(3.05f);
    steam->Play();
    // Ten a second that live one second make ten at a time. The second Play() neither starts
    // afresh nor adds to them.
    EXPECT_EQ(steam->Particles().size(), 10u);
    steam->Stop();
    Wait(0.5f);
    // No more are born after the stop, so half a lifetime later half of the ten are left.
    EXPECT_EQ(steam->Particles().size(), 5u);
    Wait(0.6f);
    EXPECT_FALSE(steam->IsPlaying());
}

TEST_F(DrawingTest, APictureThatCannotBeWrittenIsAnError) {
    Draw();
    EXPECT_THROW(picture.SavePng(DataFolder() + "/no/such/folder.png"), Error);
    // On Linux this device opens normally but refuses what is written to it, so it tests a failing
    // write, where the path above fails on opening.
    EXPECT_THROW(picture.SavePng("/dev/full"), Error);
}

TEST_F(DrawingTest, TheGameRefusesToRunWithoutADisplay) {
    const std::string game = BuiltFile("flattop"), folder = DataFolder() + "/other";
    const char* const bare[] = {nullptr};
    // EXPECT_EXIT runs this in a child process, which the game replaces. The empty environment
    // leaves it no display to find, and the message is looked for in its error output.
    EXPECT_EXIT(execle(game.c_str(), "flattop", "--data-dir", folder.c_str(), nullptr, bare),
                testing::ExitedWithCode(1), "cannot open a display");
}

} // namespace
