/*
 * Checks the life of scene objects: the order of component hooks, deferred destruction, poses,
 * events, routines and restarts. A probe component writes a line to one shared log from each hook
 * it overrides, and the tests step frames and compare that log with the exact lines expected.
 * Reading the log also empties it, so each expectation covers only what happened since the
 * previous read, and an extra read serves to discard setup noise.
 */
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Log : std::vector<std::string> {};

std::vector<std::string> TakeLog() {
    // Leaves an empty log behind, so a line is reported once.
    return std::exchange(Static<Log>(), {});
}

class Probe : public Component {
public:
    void Note(const std::string& what) { Static<Log>().push_back(Object()->Name() + ' ' + what); }
    void Ping() { Note("ping"); }

    Routine Pause(float seconds) {
        Note("paused");
        co_await WaitForSeconds(seconds);
    }
    // The nested Pause runs up to its own wait before this routine is suspended, which is why
    // "paused" is logged inside StartRoutine.
    Routine Sequence(const bool* go) {
        co_await Pause(0.5f);
        Note("woke");
        co_await WaitUntil([go] { return *go; });
        // Deactivating the object ends this very routine, so the note after NextFrame must not
        // appear in the log.
        Object()->SetActive(false);
        co_await NextFrame();
        Note("outlived its object");
    }

    // Runs inside OnCreate, after "create" is logged, so a test can act in the middle of an
    // activation.
    Action<> onCreate;

protected:
    void OnCreate() override {
        Note("create");
        onCreate();
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
protected:
    // Registration lets the scene JSON name the component as "Probe".
    SceneTest() { ComponentTypes::Add<Probe>("Probe"); }

    Probe* MakeProbe(std::string name) {
        auto* probe = Scene::Create(std::move(name))->Add<Probe>();
        // The step gets "start" over with, and the lines logged so far are then dropped, so tests
        // begin with an empty log.
        Step();
        TakeLog();
        return probe;
    }
};

TEST_F(SceneTest, HooksRunInsideActivationParentsFirstAndDestructionWaitsForTheFrame) {
    Ref<SceneObject> a = Spawn(R"({"name": "a", "active": false, "components": {"Probe": {}}, "children": [
        {"name": "b", "components": {"Probe": {}}}, {"name": "c", "components": {"Probe": {"enabled": false}}}]})");
    Ref<Probe> b = a->Find("b")->Get<Probe>();
    EXPECT_THAT(TakeLog(), IsEmpty());

    a->SetActive(true);
    // The component on c is disabled: it is created with its object but gets neither enable nor
    // start.
    EXPECT_THAT(TakeLog(), ElementsAre("a create", "a enable", "b create", "b enable", "c create"));
    Step(2);
    EXPECT_THAT(TakeLog(), ElementsAre("a start", "b start"));

    a->Destroy();
    // Destroy only takes effect in the next step, so references still hold here.
    EXPECT_TRUE(b);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a disable", "b disable", "a destroy", "b destroy", "c destroy"));
    Spawn(R"({"components": {"Probe": [{}, {}, {}]}})"); // takes over the freed slots
    // Old references must not resolve to the newcomers in the reused slots.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, AnObjectThatHidesItselfWhenCreatedEnablesNothing) {
    SceneObject* a = Spawn(R"({"name": "a", "active": false, "components": {"Probe": {}},
                               "children": [{"name": "b", "components": {"Probe": {}}}]})");
    a->Get<Probe>()->onCreate = [a] { a->SetActive(false); };
    a->SetActive(true);
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a create"));
}

TEST_F(SceneTest, PosesFollowTheLeftHandedRulesAndSurviveReparenting) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right, 1e-5f));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(Axis::Down, 1e-5f));
    // Angles come back between 0 and 360, so -10 reads as 350.
    EXPECT_THAT(ToEuler(FromEuler({-10, 200, 30})), IsNear(Vec3(350, 200, 30), 1e-3f));
    EXPECT_THAT(ToEuler(RotationFacing({-1, 0, 0})), IsNear(Vec3(0, 270, 0), 1e-3f));

    SceneObject* parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject* child = Spawn(R"({"position": [3, 0, 0]})");
    child->SetParent(parent);
    EXPECT_THAT(child->Position(), IsNear(Vec3(3, 0, 0), 1e-5f));
    // The child lies 2 to the parent's right in the world. The parent's quarter turn makes that
    // its forward axis, and its scale of 2 halves the distance to 1.
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(0, 0, 1), 1e-5f));
    EXPECT_THAT(child->WorldScale(), IsNear(Vec3(1), 1e-5f));
    parent->SetPosition({1, 5, 0});
    EXPECT_THAT(child->Position(), IsNear(Vec3(3, 5, 0), 1e-5f));
    // Passing false keeps the local pose, so (0, 0, 1) becomes the world position.
    child->SetParent(nullptr, false);
    EXPECT_THAT(child->Position(), IsNear(Vec3(0, 0, 1), 1e-5f));
}

TEST_F(SceneTest, EventsCallASnapshotAndSkipTheDestroyed) {
    Probe *a = MakeProbe("a"), *b = MakeProbe("b");
    Event<int> event;
    // Each call removes one of b's two entries. The first call still reaches both through its
    // snapshot, the second reaches the one left, and the third finds none.
    event.Add([&] { event.Remove(b, &Probe::Ping); });
    event.Add(b, &Probe::Ping);
    event.Add(a, &Probe::Ping);
    event.Add(b, &Probe::Ping);
    event(1);
    EXPECT_THAT(TakeLog(), ElementsAre("b ping", "a ping", "b ping"));

    a->Object()->Destroy();
    Step();
    TakeLog();
    event(2);
    event(3);
    EXPECT_THAT(TakeLog(), ElementsAre("b ping"));
}

TEST_F(SceneTest, RoutinesStartAtOnceNestAndStopWithTheirObject) {
    Probe* a = MakeProbe("a");
    bool go = false;
    RoutineHandle routine = a->StartRoutine(a->Sequence(&go));
    EXPECT_THAT(TakeLog(), ElementsAre("a paused"));
    // Half a second is 30 steps, so the routine must still sleep after 29.
    Step(29);
    EXPECT_THAT(TakeLog(), IsEmpty());
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("a woke"));

    Step(5);
    EXPECT_TRUE(routine);
    go = true;
    Step();
    // Reactivation neither revives the stopped routine nor repeats "start".
    a->Object()->SetActive(true);
    Step(5);
    EXPECT_FALSE(routine);
    EXPECT_THAT(TakeLog(), ElementsAre("a disable", "a enable"));
}

TEST_F(SceneTest, ALongFrameIsCappedAndARestartLeavesNothingBehind) {
    Ref<Probe> a = MakeProbe("a");
    application->Step(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    // Puts a line in the log that the restart has to clear.
    a->Ping();
    Restart();
    EXPECT_FALSE(a);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
