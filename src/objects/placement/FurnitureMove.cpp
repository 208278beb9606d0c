/*
 * Carries a piece from pick-up to placing. While it moves, each ray hit either snaps it into a
 * free area of its type or stands it on the point hit, and the colour and place button show
 * whether it may stay. When the ray misses, a second one cast from the player's anchor takes over.
 * Free mode skips areas and verdicts and lets the piece stand wherever a ray lands. The snapped
 * area is only a candidate until `SetMovingInfo(false)` makes the piece its occupant.
 */
#include "objects/placement/FurnitureMove.h"

#include "core/common/StringConstant.h"
#include "core/game/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "objects/boxes/Box.h"
#include "objects/boxes/BoxMove.h"
#include "objects/boxes/BoxSpawnManager.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "objects/placement/FurnitureInteract.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

namespace Axis = Engine::Axis;
namespace Physics = Engine::Physics;

namespace {

bool IsFreeMode() {
    return GameManager::Instance()->FreeFurnitureMove();
}

} // namespace

void FurnitureMove::Describe(Fields& fields) {
    fields("_colliders", _colliders);
    fields.Required("_areaCollider", _areaCollider);
    fields("_ignoreLayerMaskForMoving", _ignoreLayerMaskForMoving);
    fields("_placeableColor", _placeableColor);
    fields("_refusedColor", _refusedColor);
}

void FurnitureMove::OnCreate() {
    _furniture = Get<Furniture>();
    // An origin at height 0.5 over a footprint whose bottom is at 0.1 gives 0.4, which `StandOn`
    // adds to the floor's height.
    _yPos = Object()->Position().y - _areaCollider->WorldBounds().Min().y;
}

void FurnitureMove::OnEnable() {
    // The mode is read here, so a later change reaches these handlers only when the component is
    // enabled again.
    _furniture->OnRayHit.Add(this, IsFreeMode() ? &FurnitureMove::MoveFreely : &FurnitureMove::Move);
    _furniture->OnRayMiss.Add(this, IsFreeMode() ? &FurnitureMove::RayMissFreely : &FurnitureMove::RayMiss);
}

void FurnitureMove::OnDisable() {
    _furniture->OnRayHit.RemoveAll(this);
    _furniture->OnRayMiss.RemoveAll(this);
}

void FurnitureMove::SetMoving(bool isMoving) {
    _isMoving = isMoving;
    _furniture->SetUseRay(isMoving);
    for (Engine::Collider* collider : _colliders) collider->SetEnabled(!isMoving);
    // In free mode the footprint stays on while the piece is carried, though its other colliders
    // are off.
    _areaCollider->SetEnabled(!isMoving || IsFreeMode());
}

void FurnitureMove::SetMovingInfo(bool isMoving) {
    SetMoving(isMoving);
    // Taken out before the branch, so that no snap survives either the start or the end of a move.
    FurnitureArea* snappedTo = std::exchange(_currentFurnitureArea, nullptr);
    if (isMoving) {
        // The old area must be freed before the effects go on, or it would count as taken and stay
        // dark.
        if (FurnitureArea* home = _furniture->FurnitureArea()) home->SetFurniture(nullptr);
        _furniture->SetFurnitureArea(nullptr);
        AreaManager::Instance()->EnableTypeEffect(_furniture->Type());
    } else if (snappedTo) {
        // Without a snapped area, as in free mode, none of these steps run and the piece stays
        // where it is.
        snappedTo->SetFurniture(_furniture);
        AreaManager::Instance()->DisableTypeEffects(_furniture->Type());
        StepPlayerAside();
        ClearBoxes();
    }
    Player::Current()->PlayerInteract()->GrabObject(_furniture, isMoving);
}

/// A piece that comes down on the player could wedge him against the wall, so he ends up in front of it.
void FurnitureMove::StepPlayerAside() {
    Player* player = Player::Current();
    // Half the footprint plus the player's radius: 2 wide and a radius of 0.3 make 1.3. Less the
    // graze, he is moved only if he is within 1.2 of the centre on x and also within the limit on
    // z.
    const Vec3 reach = _areaCollider->Size() / 2.0f + player->Collider()->Radius();
    const Vec3 offset = Object()->PointToLocal(player->Object()->Position()) - _areaCollider->Center();
    // Physics eases him out of a mere graze.
    constexpr float GRAZE = 0.1f;
    if (std::abs(offset.x) > reach.x - GRAZE || std::abs(offset.z) > reach.z - GRAZE) return;
    player->Object()->SetPosition(InFrontOf(player->Object()->Position(), player->Collider()->Radius()));
}

void FurnitureMove::ClearBoxes() {
    constexpr float GRAZE = 0.05f, HEADROOM = 2, GAP = 0.4f;
    const Engine::Bounds piece = _areaCollider->WorldBounds();
    // Shrunk by the graze, so boxes that merely touch the sides are left alone, and raised by the
    // headroom to catch those on top. A piece with its top at 1 is searched up to 2.95.
    const auto column = Engine::Bounds::FromCorners(piece.Min() + GRAZE, piece.Max() - GRAZE + Axis::Up * HEADROOM);
    for (Engine::Collider* collider : Physics::Overlap(column))
        if (Box* box = collider->Get<Box>()) {
            // The box doesn't collide while its new spot is sought and taken, and is saved only
            // once it stands there.
            box->BoxMove()->EnableColliding(false);
            const Vec3 spot = BoxSpawnManager::Instance()->FindPlaceableSpot(InFrontOf(box->Object()->Position(), GAP));
            box->Object()->SetPose(spot, Object()->Rotation());
            box->BoxMove()->EnableColliding(true);
            box->Save();
        }
}

/// The point that lies `gap` before the working side, level with `point`.
Vec3 FurnitureMove::InFrontOf(Vec3 point, float gap) const {
    Vec3 local = Object()->PointToLocal(point);
    // The working side faces local -z. A footprint centred on 0 and 1 deep puts a gap of 0.4 at z
    // = -0.9, while x keeps its value.
    local.z = _areaCollider->Center().z - _areaCollider->Size().z / 2 - gap;
    return Object()->PointToWorld(local);
}

void FurnitureMove::PutAway() {
    // Only the piece's own state is reset here; the area effects and the player's grab are not
    // touched.
    SetMoving(false);
    _currentFurnitureArea = nullptr;
}

bool FurnitureMove::CastFromAnchor() {
    const SceneObject* anchor = Player::Current()->PlaceableAnchor();
    // Straight down from the anchor, with the reach and layers of the furniture's own ray. A miss
    // leaves the previous hit in place, so callers must check the result.
    const auto hit =
        Physics::Raycast({anchor->Position(), -anchor->Up()}, _furniture->RayDistance(), _furniture->RayLayerMask());
    if (hit) _furniture->Hit = *hit;
    return hit.has_value();
}

void FurnitureMove::Move() {
    if (!_isMoving) return;
    const bool isSnapped = CheckArea();
    // `CheckArea` has already posed a snapped piece, and standing it on the hit point would pull
    // it out of the area.
    if (!isSnapped) StandOn(_furniture->Hit.point);
    ShowVerdict(isSnapped);
}

void FurnitureMove::RayMiss() {
    if (!_isMoving) return;
    _currentFurnitureArea = nullptr;
    // If this ray misses too, the piece stays where it was, marked as refused.
    if (CastFromAnchor())
        Move();
    else
        ShowVerdict(false);
}

void FurnitureMove::MoveFreely() {
    if (!_isMoving) return;
    _furniture->FurnitureInteract()->EnablePlaceButton(true);
    StandOn(_furniture->Hit.point);
}

void FurnitureMove::RayMissFreely() {
    if (_isMoving && CastFromAnchor()) MoveFreely();
}

bool FurnitureMove::CheckArea() {
    const SceneObject* target = _furniture->Hit.object;
    auto* area = target && target->HasTag(StringConstant::Tag::FURNITURE_AREA) ? target->Get<FurnitureArea>() : nullptr;
    // Set anew at every check, so looking away from an area or at a taken one undoes the snap.
    _currentFurnitureArea = area && area->CheckPlaceableArea(_furniture->Type()) ? area : nullptr;
    if (!_currentFurnitureArea) return false;

    const Vec3 position = area->Object()->Position();
    // Starts 2 above the area and sees only the ground layer, so the piece stands on the floor and
    // not on the area's own collider.
    const auto ground = Physics::Raycast({position + Axis::Up * 2.0f, Axis::Down}, Physics::Unlimited,
                                         LayerMask::Of({StringConstant::Layer::GROUND}));
    StandOn(ground ? ground->point : Engine::Flat(position));
    // The offset turns the piece within the area's own frame: an area turned by 90 with an offset
    // of 90 about the same axis gives 180.
    Object()->SetRotation(area->Object()->Rotation() * Engine::FromEuler(area->OffsetAngles()));
    return true;
}

void FurnitureMove::ShowVerdict(bool isPlaceable) {
    _furniture->SetBaseColor(isPlaceable ? _placeableColor : _refusedColor);
    _furniture->FurnitureInteract()->EnablePlaceButton(isPlaceable);
}

void FurnitureMove::StandOn(Vec3 point) {
    Object()->SetPosition(point + Axis::Up * _yPos);
}
