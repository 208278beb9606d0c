/*
 * Completes the step when one touch both begins and ends on the target object. The arrow holds the
 * target: it is set when the step is enabled, and each late update searches again while there is
 * none. The object under the finger is remembered at touch down and compared with the target at
 * release, so sliding onto the target or off it does not count. Both lookups go through the same
 * ray cast, which the HUD blocks.
 */
#include "tutorial/actions/ClickObjectTutorial.h"

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "core/ui/UIManager.h"
#include "engine/assets/Fields.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "kitchen/food/Food.h"
#include "kitchen/trays/Tray.h"
#include "player/Player.h"
#include "player/camera/FPSCamera.h"
#include "player/hands/PlayerHandContainer.h"
#include "service/checkout/Counter.h"
#include "service/dining/PickupDesk.h"
#include "tutorial/StepTargets.h"

namespace {

/// The first tray, with the others made untappable.
Tray* SingleOutTray(const PickupDesk* desk) {
    // Null without a desk or trays, which leaves the arrow without a target and makes the late
    // update search again.
    if (!desk || desk->Trays().empty()) return nullptr;
    Tray* first = desk->Trays().front();
    for (Tray* tray : desk->Trays())
        if (tray != first && tray->TriggerCollider()) tray->TriggerCollider()->SetEnabled(false);
    return first;
}

} // namespace

void ClickObjectTutorial::Init() {
    isLateUpdate = true;
    _mainCamera = FPSCamera::Instance()->MainCam();
}

void ClickObjectTutorial::OnEnable() {
    TutorialBase::OnEnable();
    _arrow.PointAt(FindTarget());
}

InteractableObject* ClickObjectTutorial::FindTarget() const {
    // The settings are tried in a fixed order: food type, tray, payment, and last the given
    // object. A food type that is set but not carried gives null and does not fall through to the
    // others.
    if (_foodType != FoodType::None) {
        const auto& carried = Player::Current()->PlayerHandContainer()->GetFoodList(_foodType);
        return carried.empty() ? nullptr : carried.front().Get();
    }
    if (_findTrayOnPickupDesk) return SingleOutTray(dynamic_cast<PickupDesk*>(StepTargets::DockedAt()));
    if (!_payment) return _targetObject;
    // Null until the player is docked at a counter, so a payment step can be enabled before he
    // gets there.
    const auto* counter = dynamic_cast<Counter*>(StepTargets::DockedAt());
    return counter ? counter->GetFirstCustomerCurrency() : nullptr;
}

void ClickObjectTutorial::LateUpdateHandler() {
    if (!IsInProgress()) return;
    // A payment leaves with its customer, so that target is never settled.
    if (!_arrow.Target() || _payment) _arrow.PointAt(FindTarget());
    const Engine::Touch* touch = Engine::Input::FirstTouch();
    // A touch that begins while there is no target is not recorded, so its release cannot complete
    // the step.
    if (!_arrow.Target() || !touch) return;

    if (touch->phase == Engine::TouchStage::Began) _touchedObject = ObjectAt(touch->position);
    if (touch->phase != Engine::TouchStage::Ended) return;
    const SceneObject* target = _arrow.Target()->Object();
    // Both ends of the touch must match. A finger that goes down on the target and lifts elsewhere
    // clears the memory, and the next try starts from a new touch down.
    if (_touchedObject != target || ObjectAt(touch->position) != target)
        _touchedObject = nullptr;
    else if (IsTapHeeded())
        CompleteTutorial();
}

// A finger that went down before the sign had the focus does not turn it, and the steps that follow need customers.
bool ClickObjectTutorial::IsTapHeeded() const {
    // Only the open sign has extra conditions: it must have the focus, and the store must be open
    // by the time of the release. Other targets pass at once.
    return !_isOpenPanel || (_arrow.Target()->IsEnabled() && StoreManager::Instance()->Store()->IsOpen());
}

SceneObject* ClickObjectTutorial::ObjectAt(Vec2 point) const {
    if (Engine::Ui::IsOverLayer(point, Engine::Layers::Index("UI"))) return nullptr;
    const Engine::Ray ray = _mainCamera->RayThrough(point);
    const auto hit = Engine::Physics::Raycast(ray, Engine::Physics::Unlimited, _layerMask);
    // The collider may sit on a child object, so the interactable is looked for up the hierarchy.
    // Its scene object is what gets compared with the target.
    const auto* owner = hit ? hit->collider->Object()->GetInParents<InteractableObject>() : nullptr;
    return owner ? owner->Object() : nullptr;
}

void ClickObjectTutorial::CleanUp() {
    UIManager::Hide();
    _arrow.Clear();
    _touchedObject = nullptr;
}

void ClickObjectTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_targetObject", _targetObject);
    fields("_layerMask", _layerMask);
    fields("_foodType", _foodType);
    fields("_findTrayOnPickupDesk", _findTrayOnPickupDesk);
    fields("_payment", _payment);
    fields("_isOpenPanel", _isOpenPanel);
}
