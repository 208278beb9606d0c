/*
 * Checks easing functions, curves and tweens that move, scale and shake a scene object over time.
 * The easing and curve tests evaluate pure functions, while the tween tests advance the game clock
 * and look at the object's pose and at completion callbacks. Moving positions are compared with a
 * tolerance, but a finished tween must sit exactly on its target.
 */
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TweenTest : public EngineTest {
protected:
    Ref<SceneObject> thing = Scene::Create("Thing");
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Step jumps by its nature, so the check for small increments cannot apply.
        if (ease == Ease::Step) continue;
        SCOPED_TRACE(EnumName(ease));
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        // A change of 0.03 per thousandth allows a slope of up to 30, steep enough for lively
        // eases but not for a break.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.03f);
    }
    // Worked by hand: 1 - 0.5 * 0.5 = 0.75, and below 2 * 0.25 * 0.25 = 0.125.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve({{0, 0}, {0.1f, 1}, {0.8f, 1.1f}, {1, 0, Ease::Linear}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    // The last key's linear ease governs the stretch leading up to it, so halfway from 1.1 to 0
    // gives 0.55.
    EXPECT_NEAR(curve.Evaluate(0.9f), 0.55f, 1e-5f);
    // Past the last key the curve holds that key's value.
    EXPECT_EQ(curve.Evaluate(7), 0);
    for (float t = 0; t < 0.79f; t += 0.01f) ASSERT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f));
}

TEST_F(TweenTest, StartsFromTheValueItFindsAfterItsDelayAndCompletesOnce) {
    int completions = 0;
    Tweens::Move(thing, {4, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completions; });
    Wait(0.25f);
    // Moved during the delay, so the tween must start from 2. After one second it is halfway to 4,
    // at 3; a start from 0 would give 2.
    thing->SetPosition({2, 0, 0});
    Wait(0.75f);
    EXPECT_THAT(thing->Position(), IsNear(Vec3(3, 0, 0), 0.01f));
    Wait(1);
    EXPECT_EQ(thing->Position(), Vec3(4, 0, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(thing->Position().x); };
    Tweens::NewSequence()
        .Append(Tweens::Move(thing, {1, 0, 0}, 0.1f))
        .Join(Tweens::Scale(thing, Vec3(2), 0.05f))
        .AppendCall(note)
        .AppendPause(0.05f)
        .Append(Tweens::Move(thing, {5, 0, 0}, 0.1f))
        .OnComplete(note);
    // One frame of 0.3 seconds outlasts the whole 0.25 second sequence, yet the call in the middle
    // must see x at 1, before the second move runs.
    application->Step(0.3f);
    EXPECT_THAT(seen, ElementsAre(1, 5));
    EXPECT_EQ(thing->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, KilledAndOrphanedTweensEndQuietly) {
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    SceneObject* doomed = Scene::Create("Doomed");
    Tweens::Move(thing, {1, 0, 0}, 1).OnComplete(fail);
    Tweens::Custom(nullptr, 1, nullptr).SetId("fade").OnComplete(fail);
    Tweens::NewSequence().AppendPause(0.5f).Append(Tweens::Move(doomed, {1, 0, 0}, 1)).OnComplete(fail);
    Wait(0.25f);
    Tweens::Kill(thing);
    Tweens::Kill("fade");
    // The sequence is still in its pause, so its move loses the object before it begins.
    doomed->Destroy();
    const Vec3 stoppedAt = thing->Position();
    Wait(2);
    EXPECT_EQ(thing->Position(), stoppedAt);
}

TEST_F(TweenTest, APathGoesThroughItsPoints) {
    Tweens::Path(thing, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1).SetEase(Ease::Linear);
    // Both legs are equally long, so half the time ends at the middle point.
    Wait(0.5f);
    EXPECT_THAT(thing->Position(), IsNear(Vec3(1, 1, 0), 0.01f));
    Wait(0.6f);
    EXPECT_EQ(thing->Position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, OverlappingShakesLeaveNoTilt) {
    thing->SetLocalEulerAngles({0, 40, 0});
    const Vec3 forward = thing->Forward();
    Tweens::ShakeRotation(thing, 0.5f, {20, 0, 0});
    Step(5);
    EXPECT_GT(AngleBetween(forward, thing->Forward()), 1);
    // Starts while the first shake still tilts the object; taking that tilt for the resting pose
    // would leave it behind at the end.
    Tweens::ShakeRotation(thing, 0.5f, {20, 0, 0});
    Wait(1);
    EXPECT_THAT(thing->Forward(), IsNear(forward, 1e-5f));
}

} // namespace
