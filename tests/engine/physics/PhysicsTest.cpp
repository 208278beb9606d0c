/*
 * Runs small physics scenes on a floor whose top is at y = 0 and checks rays, resting bodies,
 * moving bodies and triggers. Helper components take part in the scene: one records the contact
 * calls it gets, one drives a body, one casts a ray while it is being created. Ray tests read
 * their answers at once, without a step; the others let time pass with Step() or Wait() and then
 * compare positions or the recorded calls, whose order matters.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Listener : public Component {
public:
    void OnTriggerEnter(Collider& other) override { log.push_back("enter " + other.Object()->Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.Object()->Name()); }
    void OnCollisionEnter(const Collision& hit) override { log.push_back("hit " + hit.collider->Object()->Name()); }
    // Hands over the log and leaves it empty, so a later check sees just what happened since the
    // previous one. It does not reset stays.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    int stays = 0;
};

/// Sets its body's level speed at every step, as a player's controls do.
class Stride : public Component {
public:
    Vec3 velocity;

protected:
    void FixedUpdate() override {
        // The vertical speed is carried over, so gravity and jumps still work while the level
        // speed is overwritten.
        Get<RigidBody>()->SetVelocity(velocity + Vec3(0, Get<RigidBody>()->Velocity().y, 0));
    }
};

class EarlyBird : public Component {
public:
    bool sawGround = false;

protected:
    // The floor ends at x = 20, so a ray down at x = 50 can meet nothing but the collider that the
    // test puts there.
    void OnCreate() override { sawGround = Physics::Raycast({{50, 5, 0}, Axis::Down}).has_value(); }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        Spawn(R"({"name": "Floor", "layer": "Ground",
                  "components": {"BoxCollider": {"center": [0, -0.05, 0], "size": [40, 0.1, 40]}}})");
    }

    // Size and body are pasted into the JSON as they are, so size may be one number or an array of
    // three. With the default size a crate at rest has its centre at y = 0.2.
    SceneObject* Crate(Vec3 position, const std::string& size = "0.4", const std::string& body = "{}") {
        SceneObject* crate = Spawn(R"({"name": "Crate", "layer": "Box", "components": {"BoxCollider": {"size": )" +
                                   size + R"(}, "RigidBody": )" + body + "}}");
        crate->SetPosition(position);
        return crate;
    }
    // The capsule's centre is half its height up, which puts the object's origin at the feet:
    // standing on the floor means y = 0.
    Stride* Walker() {
        return Spawn(R"({"layer": "Player", "components": {
                         "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
                         "RigidBody": {"mass": 70, "freezeRotation": true, "friction": 0, "damping": 0}}})")
            ->Add<Stride>();
    }
};

TEST_F(PhysicsTest, RaysMeetEachShapeExactlyAndPassOverOneTheyStartIn) {
    // The number is how far the shape reaches from its centre towards the ray. The box of 2 turned
    // by 45 degrees shows an edge at 1.414, so the hit is at 8.586; the capsule laid on its side
    // reaches half its height, 1.5.
    const std::pair<const char*, float> cases[] = {
        {R"("rotation": [0, 45, 0], "components": {"BoxCollider": {"size": 2}})", std::sqrt(2.0f)},
        {R"("scale": 2, "components": {"SphereCollider": {"radius": 0.5, "trigger": true}})", 1},
        {R"("components": {"CapsuleCollider": {"radius": 0.5, "height": 3}})", 0.5f},
        {R"("rotation": [90, 0, 0], "components": {"CapsuleCollider": {"radius": 0.5, "height": 3}})", 1.5f}};
    for (const auto& [json, reach] : cases) {
        SCOPED_TRACE(json);
        SceneObject* target = Spawn(std::string(R"({"position": [0, 5, 10], )") + json + "}");
        const auto hit = Physics::Raycast({{0, 5, 0}, Axis::Forward});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, 10 - reach, 1e-3f);
        // The nearest surface among the cases is at 8.5, so a ray of length 8 must fall short of
        // each.
        EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, Axis::Forward}, 8));
        EXPECT_FALSE(Physics::Raycast({{0, 5, 10}, Axis::Forward}));
        // The next target stands at the same place and must not be met together with this one.
        target->SetActive(false);
    }
}

TEST_F(PhysicsTest, RaysSeeMovesAndLayersAtOnceAndNameTheBody) {
    SceneObject* root = Spawn(R"({"layer": "Box", "components": {"RigidBody": {"kinematic": true}},
                                  "children": [{"name": "Part", "components": {"BoxCollider": {"trigger": true}}}]})");
    const Ray down{{7, 9, 0}, Axis::Down};
    const LayerMask boxes = LayerMask::Of({"Box"});
    // The body is still at the origin, and the floor below the ray is in the layer Ground, which
    // the mask leaves out.
    EXPECT_FALSE(Physics::Raycast(down, 20, boxes));
    root->SetPosition({7, 2, 0});
    // No step lies between the move and this ray, so the query itself has to take in the new
    // position.
    const auto hit = Physics::Raycast(down, 20, boxes);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, root);
    EXPECT_EQ(hit->collider->Object(), root->Child(0));
    EXPECT_THAT(hit->normal, IsNear(Axis::Up, 1e-5f));
    // The root stays in Box, so this shows that the mask goes by the layer of the collider's own
    // object and not by that of its body.
    root->Child(0)->SetLayer(0);
    EXPECT_FALSE(Physics::Raycast(down, 20, boxes));
}

TEST_F(PhysicsTest, ACreationHookFindsCollidersThatAreStillToBeCreated) {
    ComponentTypes::Add<EarlyBird>("EarlyBird");
    SceneObject* root = Spawn(R"({"components": {"EarlyBird": {}},
                                  "children": [{"name": "Late", "position": [50, 0, 0], "components": {"BoxCollider": {}}}]})");
    EXPECT_TRUE(root->Get<EarlyBird>()->sawGround);
}

TEST_F(PhysicsTest, AStackSleepsAndFallsWhenItsSupportIsTaken) {
    SceneObject* lower = Crate({0, 0.3f, 0});
    SceneObject* upper = Crate({0, 1, 0});
    auto* listener = lower->Add<Listener>();
    Wait(5);
    EXPECT_THAT(upper->Position(), IsNear(Vec3(0, 0.6f, 0), 0.03f));
    EXPECT_TRUE(upper->Get<RigidBody>()->IsSleeping());
    EXPECT_THAT(listener->log, testing::IsSupersetOf({"hit Floor", "hit Crate"}));

    // A kinematic body stays where it is without a collider. The upper crate is asleep by now and
    // has to wake when its support goes, then drop from 0.6 to 0.2.
    lower->Get<RigidBody>()->SetKinematic(true);
    lower->Get<Collider>()->SetEnabled(false);
    Wait(1);
    EXPECT_NEAR(upper->Position().y, 0.2f, 0.01f);
}

TEST_F(PhysicsTest, ATallStackStandsAndAHeapOfSmallThingsFallsAsleep) {
    SceneObject* top = nullptr;
    // The crates start 0.02 apart and settle: five heights of 0.28 and half of one put the top
    // centre at 1.54.
    for (int i = 0; i < 6; ++i) top = Crate({5, 0.15f + 0.3f * i, 0}, "[0.5, 0.28, 0.36]", R"({"mass": 3})");
    RandomStream chance;
    for (int i = 0; i < 36; ++i) {
        const Vec3 scatter = chance.InBall() * 0.08f;
        Crate(scatter + Vec3(0, 0.12f, 0), "[0.1, 0.018, 0.085]", R"({"mass": 0.05})")
            ->SetEulerAngles(scatter * 300.0f);
    }
    Wait(8);
    EXPECT_THAT(top->Position(), IsNear(Vec3(5, 1.54f, 0), 0.04f));
    EXPECT_TRUE(std::ranges::all_of(Scene::FindAll<RigidBody>(), &RigidBody::IsSleeping));
}

TEST_F(PhysicsTest, ThinThingsAndCompoundsLandOnTheFloor) {
    // The slice is so thin that a fast fall can carry it further in one physics step than its own
    // thickness. It must end up lying at half that, 0.01.
    SceneObject* slice = Crate({3, 6, 0}, "[0.15, 0.02, 0.15]");
    // The body has no collider of its own; the two child boxes carry it. Their undersides are
    // level with its origin, so it rests at y = 0.
    SceneObject* bench = Spawn(R"({"layer": "Box", "position": [0, 1, 0], "components": {"RigidBody": {}}, "children": [
        {"name": "A", "position": [-0.5, 0.1, 0], "components": {"BoxCollider": {"size": 0.2}}},
        {"name": "B", "position": [0.5, 0.1, 0], "components": {"BoxCollider": {"size": 0.2}}}]})");
    Wait(4);
    EXPECT_NEAR(slice->Position().y, 0.01f, 0.005f);
    EXPECT_THAT(bench->Position(), IsNear(Vec3(), 0.03f));
}

TEST_F(PhysicsTest, APushGivenAsABodyIsSetFreeIsKeptAndAMovedBodyGoesOnFromThere) {
    SceneObject* crate = Crate({0, 5, 0}, "0.4", R"({"kinematic": true, "gravity": false, "damping": 0})");
    Wait(0.5f);
    crate->Get<RigidBody>()->SetKinematic(false);
    // The push follows the release with no step between them. Without gravity or damping, a speed
    // of 2 gives x = 2 after one second.
    crate->Get<RigidBody>()->AddVelocity({2, 0, 0});
    Wait(1);
    EXPECT_THAT(crate->Position(), IsNear(Vec3(2, 5, 0), 0.06f));
    // Moving the body leaves its speed alone, so another second takes it from x = 0 to 2 again,
    // now at height 9.
    crate->SetPosition({0, 9, 0});
    Wait(1);
    EXPECT_THAT(crate->Position(), IsNear(Vec3(2, 9, 0), 0.06f));
}

TEST_F(PhysicsTest, AWalkerMovesEvenlyAtEveryFrameAndSlidesAlongAWallOfPieces) {
    for (int piece = 0; piece < 12; ++piece)
        Spawn(R"({"components": {"BoxCollider": {"size": [1, 3, 0.05]}}})")->SetPosition({piece - 1.0f, 1.5f, 3.025f});
    Stride* stride = Walker();
    const SceneObject& walker = *stride->Object();
    stride->velocity = {3, 0, 4};
    Step(5);
    for (int frame = 0; frame < 160; ++frame) {
        const float before = walker.Position().x;
        Step();
        ASSERT_NEAR(walker.Position().x - before, 3 * FrameTime, 0.002f) << "frame " << frame;
        ASSERT_LT(walker.Position().z, 2.71f) << "frame " << frame;
        ASSERT_NEAR(walker.Position().y, 0, 0.01f) << "frame " << frame;
    }
    EXPECT_GT(walker.Position().z, 2.68f);
}

TEST_F(PhysicsTest, TriggersReportKinematicBodiesByTheirTrueShape) {
    auto* zone = Spawn(R"({"layer": "Zone", "position": [0, 5, 0], "rotation": [0, 45, 0],
                           "components": {"BoxCollider": {"size": 2, "trigger": true}}})")
                     ->Add<Listener>();
    // This place is inside the box that bounds the turned zone, which reaches 1.41 along x and z,
    // but outside the zone itself: the crate's nearest corner is 1.56 from the centre and the
    // zone's face is at 1.
    SceneObject* crate = Crate({1.2f, 5, 1.2f}, "0.2", R"({"kinematic": true})");
    Step(3);
    EXPECT_THAT(zone->Take(), IsEmpty());

    crate->SetPosition({1.3f, 5, 0});
    Wait(1);
    EXPECT_THAT(zone->Take(), ElementsAre("enter Crate"));
    // A stay is reported once per physics step while the crate is inside, about 50 in a second.
    EXPECT_NEAR(zone->stays, 50, 2);

    crate->SetPosition({3, 5, 0});
    Step(3);
    crate->SetPosition({0, 5, 0});
    Step(3);
    crate->Get<Collider>()->SetEnabled(false);
    Step(3);
    // Leaving and coming back give one call each. Switching the collider off inside the zone adds
    // no exit.
    EXPECT_THAT(zone->Take(), ElementsAre("exit Crate", "enter Crate"));
}

TEST_F(PhysicsTest, AThinTriggerAtTheFeetFeelsEveryLanding) {
    SceneObject* walker = Walker()->Object();
    auto* feet = Spawn(R"({"layer": "JumpChecker", "components": {
        "BoxCollider": {"size": [0.58, 0.01, 0.58], "trigger": true}, "RigidBody": {"kinematic": true}}})",
                       walker)
                     ->Add<Listener>();
    Wait(3);
    EXPECT_THAT(feet->Take(), ElementsAre("enter Floor"));
    for (const float power : {3.0f, 4.3f, 5.0f}) {
        // The Stride on the walker rewrites the level speed only, so this upward push survives its
        // next update.
        walker->Get<RigidBody>()->AddVelocity({0, power, 0});
        Wait(1.5f);
        EXPECT_THAT(feet->Take(), ElementsAre("exit Floor", "enter Floor"));
    }
}

} // namespace
