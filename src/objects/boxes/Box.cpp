/*
 * Carries a box through being focused, taken, opened, closed and thrown, mostly by raising events
 * that it and its BoxInteract listen to. Interact raises OnInteract, which ends the focus and
 * moves the box to the hand, and OnMoveToPlayerHand then changes its layer. ThrowBox decides
 * between throwing down and the trash can. InitBox clears what an earlier use left behind.
 */
#include "objects/boxes/Box.h"

#include "core/common/StringConstant.h"
#include "core/save/SaveManager.h"
#include "core/ui/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "objects/boxes/BoxInteract.h"
#include "objects/boxes/BoxMove.h"
#include "player/Player.h"
#include "player/guide/NavArrowManager.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"

void Box::Describe(Fields& fields) {
    PlaceableObject::Describe(fields);
    fields("_type", _type);
    fields("_throwingDuration", _throwingDuration);
}

void Box::Init() {
    PlaceableObject::Init();
    // The leading colons are needed because the accessors of the same name hide the classes inside
    // Box.
    _boxInteract = Get<::BoxInteract>();
    _boxMove = Get<::BoxMove>();
    _animator = Object()->GetInChildren<Engine::Animator>();
}

void Box::OnEnable() {
    PlaceableObject::OnEnable();
    // Added at enabling and removed at disabling, so that a box used again does not react twice.
    OnMoveToPlayerHand.Add(this, &Box::SetBoxLayerToFPS);
    OnInteract.Add(this, &Box::Disable);
    OnInteract.Add(this, &Box::MoveToPlayerHand);
    OnThrow.Add(this, &Box::ResetBox);
}

void Box::OnDisable() {
    PlaceableObject::OnDisable();
    OnMoveToPlayerHand.Remove(this, &Box::SetBoxLayerToFPS);
    OnInteract.Remove(this, &Box::Disable);
    OnInteract.Remove(this, &Box::MoveToPlayerHand);
    OnThrow.Remove(this, &Box::ResetBox);
    // The flight into a trash can outlasts the release.
    Engine::Tweens::Kill(Object());
}

void Box::SetBoxLayerToFPS() {
    SetLayers(Engine::Layers::Index(StringConstant::Layer::FPS_VIEW));
}

void Box::InitBox() {
    _isEmpty = false;
    // Written directly, because SetState would also save the box.
    _state = OpenState::Closed;
    ParentID = IndexFromParent = -1;
    ResetBox();
    SwingLid(false);
    _boxMove->EnableColliding(true);
}

void Box::ResetBox() {
    SetUseRay(false);
    _isHeld = false;
    SetLayers(Engine::Layers::Index(StringConstant::Layer::INTERACTABLE));
    Engine::Tweens::Kill(Object());
    // Cancels the scale of the parents and of a flight cut short. A local scale of 1 under a
    // parent of 0.5 becomes 1 / 0.5 = 2, which is 1 in the world. The tweens are killed first, or
    // they would go on changing it.
    Object()->SetLocalScale(Object()->LocalScale() / Object()->WorldScale());
}

void Box::ResetBoxButtons() {
    const InGameUI* hud = UIManager::InGameUI();
    for (Engine::Button* button : {hud->OpenButton(), hud->CloseButton(), hud->ThrowButton()})
        UIManager::EnableButton(false, button);
}

void Box::Enable() {
    Player* player = Player::Current();
    // Without free hands the box gets neither the outline nor OnEnabled, so the take button is not
    // offered.
    if (!player->PlayerInteract()->IsInteracting() || !player->PlayerHandContainer()->IsEmpty()) return;
    SetOutline(true);
    OnEnabled();
}

void Box::Disable() {
    SetOutline(false);
    OnDisabled();
}

void Box::OnPointerUp() {
    PlaceableObject::OnPointerUp();
    Interact();
}

void Box::Release() {
    SaveManager::Instance()->DeleteObejct(SaveCategories::FurnitureBox, this);
}

void Box::SetState(OpenState state) {
    _state = state;
    // The buttons belong to the shared HUD, so a box that is not held leaves them alone. A held
    // box offers just one of them: open while it is closed, close while it is open.
    if (_isHeld) {
        UIManager::EnableButton(!IsOpen(), UIManager::InGameUI()->OpenButton(), {this, &Box::Open});
        UIManager::EnableButton(IsOpen(), UIManager::InGameUI()->CloseButton(), {this, &Box::Close});
    }
    Save();
}

void Box::Open() {
    // The state is set before the event is raised, so listeners to OnOpen already find the box
    // open.
    SetState(OpenState::Opened);
    SwingLid(true);
    OnOpen();
}

void Box::Close() {
    SetState(OpenState::Closed);
    SwingLid(false);
    OnClose();
}

void Box::SwingLid(bool isOpen) {
    using namespace StringConstant::Animation::General;
    if (!_animator) return;
    // Closing a closed lid leaves its trigger set, which would undo the next opening.
    _animator->ResetTrigger(isOpen ? CLOSE : OPEN);
    _animator->SetTrigger(isOpen ? OPEN : CLOSE);
}

void Box::EnableThrowButton() {
    UIManager::EnableButton(true, UIManager::InGameUI()->ThrowButton(), {this, &Box::ThrowBox});
}

// A box aimed elsewhere raises OnThrow and loses its buttons. A furniture box that is not empty
// stops there, and when aimed at a can it stays in the hand with its buttons. The others go on to
// OnThrowOut, whether aimed at a can or not.
void Box::ThrowBox() {
    const bool isAimedAtCan = _boxInteract->FoundTrashCan();
    if (!isAimedAtCan) OnThrow();

    // Furniture that was paid for does not go into the trash.
    const bool holdsFurniture = _type == BoxType::FurnitureBox && !_isEmpty;
    if (!holdsFurniture || !isAimedAtCan) ResetBoxButtons();
    if (holdsFurniture) return;
    // Needed for the can, where OnThrow was not raised and so has not reset the box.
    ResetBox();
    OnThrowOut();
}

void Box::MoveToTarget(SceneObject* targetTransform, bool useOffset, const Action<>& /*action*/) {
    _targetTransform = targetTransform;
    Object()->SetParent(targetTransform);
    OnMoveToTarget(useOffset);
}

void Box::MoveToPlayerHand() {
    NavArrowManager::Instance()->RemoveTarget(Object());
    // Target and parent are set before the event, so its listeners can rely on both.
    _targetTransform = Player::Current()->HandAnchor();
    Object()->SetParent(_targetTransform);
    OnMoveToPlayerHand();
}

void Box::MoveBezierWithScale(Vec3 targetPoint, float targetScale, float duration, float waitForSeconds) {
    _boxMove->MoveBezier(targetPoint);
    // The duration and the delay apply to the shrinking alone. The flight gets just its target
    // from here.
    Engine::Tweens::Scale(Object(), Vec3(targetScale), duration).SetDelay(waitForSeconds);
}
