/*
 * Checks the parts of an interactable object apart from the game around it: focus and taps, tap
 * receivers, the appearance animation and the fitting of colliders to a model. Each test spawns a
 * small object that has just the components it needs. Two of them place it at the middle of the
 * player's first view, so that a tap on the centre of the screen hits it.
 */
#include "engine/app/Platform.h"
#include "engine/input/Haptics.h"
#include "engine/physics/Collider.h"
#include "player/interaction/InteractableObject.h"
#include "player/interaction/SizeFitter.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class InteractableTest : public GameTest {
protected:
    InteractableTest() { Start(StoredGame()); }
};

TEST_F(InteractableTest, WithoutAnOutlineItTakesNeitherTheFocusNorATap) {
    auto* item = Spawn(R"({"layer": "Interactable", "position": [16.8, 1.6, 13],
                           "components": {"BoxCollider": {"trigger": true}, "Packaging": {}}})")
                     ->Get<InteractableObject>();
    pilot->Wait(0.3f);
    pilot->TapAt(Screen::Size() / 2.0f);
    EXPECT_FALSE(item->IsEnabled());
    EXPECT_EQ(Haptics::TapCount(), 0);

    // The same tap now gives a haptic pulse. This shows that the tap before was aimed well and was
    // ignored for want of the outline.
    item->ResetOutlineComponent();
    item->Enable();
    pilot->TapAt(Screen::Size() / 2.0f);
    EXPECT_EQ(Haptics::TapCount(), 1);
}

TEST_F(InteractableTest, ATapReceiverAnswersWhileOneRegistrationIsLeft) {
    auto* item = Spawn(R"({"layer": "Direct Interactable", "position": [16.8, 1.6, 13], "components": {
                           "BoxCollider": {"trigger": true}, "Packaging": {}, "PointerTrigger": {}, "CannotPlace": {}}})")
                     ->Get<InteractableObject>();
    Scene::Find("HUD/LookPanel")->SetActive(false); // As when docked, or it would take the click.
    // Registrations are counted: after two of them, the first removal leaves one and the tap is
    // answered, while the second leaves none.
    item->RegisterTrigger();
    item->RegisterTrigger();
    for (bool answers : {true, false}) {
        item->RemoveTrigger();
        // Gives the message of the first round time to disappear. Otherwise it could still be on
        // the screen when the second round expects none.
        pilot->Wait(3);
        pilot->TapAt(Screen::Size() / 2.0f);
        pilot->Wait(0.3f);
        EXPECT_EQ(pilot->Shows("This item can not be placed!!"), answers);
    }
}

TEST_F(InteractableTest, TheMotionsOfAnAppearanceRunTogetherAndEndInOneCallback) {
    auto* item =
        Spawn(R"({"components": {"Packaging": {"_initialScale": [0.1, 0.1, 0.1], "_finalPosition": [0, 1, 0]}}})")
            ->Get<InteractableObject>();
    int calls = 0;
    item->AnimateAppearance(AnimationOptions::Scaling | AnimationOptions::Moving | AnimationOptions::Shaking,
                            [&] { ++calls; });
    // The starting scale is set within the call, before a frame runs, so the object is not seen at
    // full size first.
    EXPECT_EQ(item->Object()->LocalScale(), Vec3(0.1f));
    pilot->Wait(0.25f);
    // Three motions were asked for, but the callback may come only once, when all of them are
    // over.
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(item->Object()->LocalScale(), IsNear(Vec3(1), 1e-5f));
    EXPECT_THAT(item->Object()->LocalPosition(), IsNear(Vec3(0, 1, 0), 1e-5f));

    item->AnimateAppearance(AnimationOptions::None, [&] { ++calls; });
    // With no motion to wait for, the callback is made within the call, so a caller that waits for
    // it is not left hanging.
    EXPECT_EQ(calls, 2);
}

TEST_F(InteractableTest, AFitterLaysItsMarkersAndCollidersOverTheModel) {
    // Written before the spawn that loads it. The box is given in half sizes: 1, 0.2 and 0.4 make
    // a plank of 2 by 0.4 by 0.8, which is the scale expected of the marker.
    WriteResource("models/plank.json", R"([{"box": [1, 0.2, 0.4], "bevel": 0}])");
    SceneObject* item = Spawn(R"({"position": [14, 1, 14], "components": {"SphereCollider": {}, "SizeFitter": {
                                  "_sphereColliders": ".", "_transforms": "Marker", "_isSynchronizeTransformWithBounds": true}},
                                  "children": [{"model": "plank", "position": [0, 1, 0]}, {"name": "Marker"}]})");
    // The item at height 1 and the model's own offset of 1 add up to 2. The marker is fitted by
    // the spawn alone, with no call to FitSizes.
    EXPECT_THAT(item->Find("Marker")->Position(), IsNear(Vec3(14, 2, 14), 1e-3f));
    EXPECT_THAT(item->Find("Marker")->LocalScale(), IsNear(Vec3(2, 0.4f, 0.8f), 1e-3f));
    item->Get<SizeFitter>()->FitSizes(false);
    EXPECT_NEAR(item->Get<SphereCollider>()->Radius(), 0.1, 1e-3);
}

} // namespace
