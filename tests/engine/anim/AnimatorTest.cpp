/*
 * Runs small animation graphs, written as JSON in the tests, against a root object with an Arm and
 * a Hand. Behaviours and a bell component append to one shared log, which the tests take and empty
 * to see what happened since they last looked. The other tests read the hand's transform after a
 * given time and compare it with values worked out from the clip.
 */
#include "engine/anim/Animator.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Log : std::vector<std::string> {};

std::vector<std::string> TakeLog() {
    // Taking the log also empties it, so each check sees only what came after the one before.
    return std::exchange(Static<Log>(), {});
}

class Teller : public StateBehaviour {
    static void Note(const char* what, const StateInfo& state) {
        // Any state but A is logged as B, so Teller belongs on those two states alone.
        Static<Log>().push_back(what + std::string(state.IsState("A") ? " A" : " B"));
    }
    void OnEnter(Animator&, const StateInfo& state, int) override { Note("enter", state); }
    void OnExit(Animator&, const StateInfo& state, int) override { Note("exit", state); }
};

class Quitter : public StateBehaviour {
    // Switches the object off while the animator is still in the middle of entering the state.
    void OnEnter(Animator& animator, const StateInfo&, int) override { animator.Object()->SetActive(false); }
};

class Bell : public Component {
public:
    void Ring(int pitch) { Static<Log>().push_back("ring " + std::to_string(pitch)); }
    // Makes Ring callable by name, which the clip events rely on.
    void Describe(Fields& fields) override { fields.Operation("Ring", this, &Bell::Ring); }
};

class AnimatorTest : public EngineTest {
protected:
    // The names must be registered before Make loads a graph or an object that uses them.
    AnimatorTest() {
        StateBehaviours::Add<Teller>("Teller");
        StateBehaviours::Add<Quitter>("Quitter");
        ComponentTypes::Add<Bell>("Bell");
    }

    Animator* Make(const std::string& graph) {
        // Each graph gets a resource name of its own, so one test can load several.
        const std::string name = "test-" + std::to_string(++_made);
        WriteResource("animators/" + name + ".json", graph);
        SceneObject* root =
            Spawn(R"({"components": {"Bell": {}, "Animator": {"graph": ")" + name + R"("}}, "children": [
            {"name": "Arm", "children": [{"name": "Hand", "position": [0, 1, 0], "scale": 2}]}]})");
        hand = root->Find("Arm/Hand");
        return root->Get<Animator>();
    }

    SceneObject* hand = nullptr;

private:
    int _made = 0;
};

// A is listed first and is the state the machine begins in. The transitions name no state to
// leave, so they apply from whichever is current.
constexpr const char* Machine = R"({
    "parameters": {"A": "trigger", "B": "trigger", "Quit": "trigger"},
    "states": {"A": {"behaviour": "Teller"}, "B": {"behaviour": "Teller"}, "Quit": {"behaviour": "Quitter"}},
    "transitions": [{"to": "A", "when": "A"}, {"to": "B", "when": "B"}, {"to": "Quit", "when": "Quit"}]})";

TEST_F(AnimatorTest, TriggersWaitToBeTakenOneTransitionAStep) {
    Animator* animator = Make(Machine);
    animator->SetTrigger("A");
    Step(3);
    EXPECT_THAT(TakeLog(), ElementsAre("enter A"));
    // The machine is already in A, so the trigger is not used up but waits until A can be entered
    // again.
    EXPECT_TRUE(animator->GetBool("A"));

    animator->SetTrigger("B");
    // Both triggers are set now. This step goes to B, and the waiting A is taken in the next one;
    // B is used up by then, so the machine stays in A.
    Step();
    EXPECT_THAT(TakeLog(), ElementsAre("exit A", "enter B"));
    Step(3);
    EXPECT_THAT(TakeLog(), ElementsAre("exit B", "enter A"));
}

TEST_F(AnimatorTest, SwitchedOffFromWithinItStartsAfreshAtItsNextStep) {
    Animator* animator = Make(Machine);
    animator->SetTrigger("Quit");
    Step(3);
    EXPECT_FALSE(animator->IsRunning());
    // Drops the entries from before the switch-off, so that what follows shows only the new start.
    TakeLog();
    animator->Object()->SetActive(true);
    EXPECT_THAT(TakeLog(), IsEmpty());
    Step();
    // It begins again in A, not in Quit, where it was switched off.
    EXPECT_THAT(TakeLog(), ElementsAre("enter A"));
}

TEST_F(AnimatorTest, ClipsAreRelativeToTheTemplateAndFadeBackToIt) {
    Animator* animator = Make(R"({
        "clips": {"Lift": {"tracks": {"Hand:position.x": [[0, 0], [1, 4, "Linear"]], "Arm/Hand:scale": 1.5,
                                      "Hand:active": [[0, 1], [0.75, 0]]}}},
        "states": {"Rest": {"fade": 1}, "Lift": {"next": "Rest"}}})");
    Step(30);
    animator->Play("Lift");
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 1);
    Wait(0.25f);
    // Playing the state that is already running does not restart it. After another 0.25 s the clip
    // stands at 0.5, so x is 4 * 0.5 = 2; a restart would give 1.
    animator->Play("Lift");
    Wait(0.25f);
    EXPECT_THAT(hand->LocalPosition(), IsNear(Vec3(2, 1, 0), 0.01f));
    // The track's 1.5 multiplies the template's scale of 2.
    EXPECT_EQ(hand->LocalScale(), Vec3(3));
    EXPECT_TRUE(hand->IsActive());
    // At 0.9 s the clip is past its key at 0.75, which switches the hand off.
    Wait(0.4f);
    EXPECT_FALSE(hand->IsActive());
    Wait(0.6f);
    // At 1.5 s the clip has been over for half of the one-second fade, so x is about halfway from
    // 4 back to 0.
    EXPECT_NEAR(hand->LocalPosition().x, 2, 0.2f);
    Wait(1);
    EXPECT_EQ(hand->LocalPosition(), Vec3(0, 1, 0));
    EXPECT_TRUE(hand->IsActive());
}

TEST_F(AnimatorTest, VariantsBlendAndAPoseLayerTakesOnlyItsOwnChannels) {
    Animator* animator = Make(R"({
        "parameters": {"Kind": 0.0, "Carry": false},
        "clips": {"Low": {"tracks": {"Hand:position": [2, 0, 2]}}, "High": {"base": "Low", "tracks": {"Hand:position.x": 4}},
                  "Carry": {"tracks": {"Hand:position.z": 9}}},
        "states": {"Idle": {"blend": "Kind", "clips": [[0, "Low"], [1, "High"]]}},
        "layers": [{"states": {"Free": {}, "Carry": {}},
                    "transitions": [{"to": "Carry", "when": "Carry"}, {"to": "Free", "when": "!Carry"}]}]})");
    Step(5);
    animator->SetFloat("Kind", 0.5f);
    Step();
    // Low gives x = 2 and High, which takes the rest from Low, gives 4, so halfway is 3. The
    // track's y of 0 is added to the template's 1.
    EXPECT_EQ(hand->LocalPosition(), Vec3(3, 1, 2));
    animator->SetBool("Carry", true);
    Step();
    // The layer's clip has a track for z alone, so x and y keep the blended values.
    EXPECT_EQ(hand->LocalPosition(), Vec3(3, 1, 9));
}

TEST_F(AnimatorTest, EventsFireOnceEachTimeRound) {
    Make(R"({"clips": {"Peal": {"length": 1, "loop": true, "events": [[0, "Ring", 1], [0.5, "Ring", 2]]}},
             "states": {"Peal": {}}})");
    Wait(2.25f);
    // The events fall at 0, 0.5, 1, 1.5 and 2 s; the next would come at 2.5.
    EXPECT_THAT(TakeLog(), ElementsAre("ring 1", "ring 2", "ring 1", "ring 2", "ring 1"));
}

TEST_F(AnimatorTest, AMistakeInAGraphStopsTheLoadAndIsNamed) {
    // Each graph has a single mistake, paired with the words that the error must contain.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"clips": {"A": {"tracks": {"Foot:scale": 1}}}, "states": {"A": {}}})", "no object 'Foot'"},
        {R"({"clips": {"A": {"events": [[0, "Knock"]]}}, "states": {"A": {}}})", "operation 'Knock'"},
        {R"({"states": {"A": {"behaviour": "Dance"}}})", "behaviour 'Dance'"},
        {R"({"states": {"A": {}}, "transitions": [{"to": "A", "when": "Go"}]})", "no parameter 'Go'"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Make(mistake.first); }, testing::ThrowsMessage<Error>(testing::HasSubstr(mistake.second)));
}

} // namespace
