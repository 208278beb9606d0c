/*
 * Keeps a list of world targets and a list of sprite targets, and poses their pooled arrows after
 * the frame's other updates. A world target shows its model arrow while that can be seen and
 * otherwise, if enabled, an indicator on the screen; a sprite has the indicator alone. Adding
 * takes arrows from the pool and removing gives them back, so an entry owns its arrows for as long
 * as it is listed. The path line is rebuilt in the same late update, from the player to the oldest
 * world target.
 */
#include "player/guide/NavArrowManager.h"

#include "core/common/StringConstant.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/app/Platform.h"
#include "engine/assets/Fields.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "player/Player.h"
#include "player/camera/FPSCamera.h"
#include "player/interaction/InteractableObject.h"
#include "player/interaction/InteractableSprite.h"

using StringConstant::ObjectPoolKeys::MODEL_ARROW;
using StringConstant::ObjectPoolKeys::UI_ARROW;
namespace Axis = Engine::Axis;

namespace {

// Keeps the arrow over a very small object large enough to notice.
constexpr float MIN_ARROW_SCALE = 0.2f;
// Pixels between an indicator at the rim and the screen's edge.
constexpr float EDGE_MARGIN = 50;
// A height in the world, not above the floor under each corner.
constexpr float LINE_HEIGHT = 0.5f;

Vec2 ScreenCenter() {
    return Engine::Screen::Size() / 2.0f;
}

/// Arrows on the screen stay this close to its centre.
float BoundsRadius() {
    // On a 1920 by 1080 screen this is the length of (768, 432), about 881 pixels. That is more
    // than the half height of 540, so PoseIndicator still has to clamp to the screen.
    return glm::length(0.8f * ScreenCenter());
}

// Searching for null finds an entry whose object is gone, which LateUpdateHandler relies on.
template <class Targets>
auto FindEntry(Targets& targets, const SceneObject* object) {
    return std::ranges::find_if(targets, [object](const auto& target) { return target.object == object; });
}

// Scale and pose are set while the arrow has no parent, so both are world values; under the
// target, its own scale would multiply them.
void Stand(SceneObject* arrow, SceneObject* parent, Vec3 position, float scale) {
    arrow->SetParent(nullptr);
    arrow->SetLocalScale(Vec3(scale));
    arrow->SetPose(position, Quat());
    arrow->SetParent(parent);
}

} // namespace

void NavArrowManager::Describe(Fields& fields) {
    SingletonBaseBehaviour::Describe(fields);
    fields("_enableArrowUI", _enableArrowUI);
    fields("_enableLine", _enableLine);
    fields.Required("_indicatorParent", _indicatorParent);
    fields.Required("_lineRenderer", _lineRenderer);
    fields("_raycastLayerMask", _raycastLayerMask);
}

void NavArrowManager::Init() {
    isLateUpdate = true;
    _mainCamera = FPSCamera::Instance()->MainCam();
    // Needed for the scale factor that turns pixels into canvas units.
    _canvas = _indicatorParent->GetInParents<Engine::Canvas>();
}

Engine::UiRect* NavArrowManager::TakeIndicator() {
    auto* indicator = ObjectPoolManager::Instance()->Get<Engine::UiRect>(UI_ARROW, _indicatorParent);
    // A pooled indicator may come back with another scale.
    indicator->Object()->SetLocalScale(Vec3(1));
    return indicator;
}

ArrowPair NavArrowManager::AddTarget(SceneObject* target) {
    // A null or already listed target gives an empty pair, which the overload below takes as
    // nothing added.
    if (!target || FindEntry(_targetObjects, target) != _targetObjects.end()) return {};

    Engine::UiRect* indicator = TakeIndicator();
    // Hidden until UpdateTarget has decided whether it is needed and where it belongs.
    indicator->Object()->SetActive(false);
    auto* arrow = ObjectPoolManager::Instance()->Get<SceneObject>(MODEL_ARROW);
    Stand(arrow, target, GetArrowPosition(target), 1);
    _targetObjects.push_back({target, indicator, arrow, arrow->Position() - target->Position()});
    return {indicator->Object(), arrow};
}

ArrowPair NavArrowManager::AddTarget(InteractableObject* target) {
    if (!target) return {};
    const ArrowPair pair = AddTarget(target->Object());
    if (pair.Arrow) {
        const Vec3 size = target->ObjectScale();
        // The smallest side sets the scale: a size of (1, 0.5, 0.1) gives 0.1, which is raised to
        // 0.2.
        Stand(pair.Arrow, target->Object(), target->Object()->Position() + Axis::Up * target->ObjectHeight(),
              std::max(std::min({size.x, size.y, size.z}), MIN_ARROW_SCALE));
        // The last entry is this target's, since a pair with an arrow means it was just added.
        // With the old lift, UpdateTarget would move the arrow back to the spot found by the ray.
        _targetObjects.back().lift = Axis::Up * target->ObjectHeight();
    }
    return pair;
}

bool NavArrowManager::AddTarget(InteractableSprite* target) {
    if (!target || FindEntry(_targetSprites, target->Object()) != _targetSprites.end()) return false;
    _targetSprites.push_back({target->Object(), TakeIndicator(), nullptr});
    return true;
}

void NavArrowManager::ReleaseArrows(const Target& target) {
    ObjectPoolManager::Instance()->Release(UI_ARROW, target.indicator.Get());
    ObjectPoolManager::Instance()->Release(MODEL_ARROW, target.arrow.Get());
}

void NavArrowManager::RemoveTarget(SceneObject* target) {
    // The line goes at once; DrawPath decides about it anew in the next late update.
    if (_targetObjects.size() == 1) SetLine(false);
    const auto entry = FindEntry(_targetObjects, target);
    if (entry == _targetObjects.end()) return;
    // The arrows are given back before the erase, which ends the entry that refers to them.
    ReleaseArrows(*entry);
    _targetObjects.erase(entry);
}

void NavArrowManager::RemoveTarget(InteractableSprite* target) {
    const auto entry = target ? FindEntry(_targetSprites, target->Object()) : _targetSprites.end();
    if (entry == _targetSprites.end()) return;
    ReleaseArrows(*entry);
    _targetSprites.erase(entry);
}

void NavArrowManager::InitNavArrows() {
    _enableLine = false;
    SetLine(false);
    // The member is already empty while the old list is walked, so no released arrow is still
    // listed.
    for (const Target& target : std::exchange(_targetObjects, {})) ReleaseArrows(target);
}

std::vector<SceneObject*> NavArrowManager::Targets() const {
    std::vector<SceneObject*> objects;
    for (const Target& target : _targetObjects)
        if (target.object) objects.push_back(target.object);
    return objects;
}

// The ray starts 4 above the target and looks down. For a target at height 1 whose top is hit at
// 2, the arrow stands at 2.1; with no hit it stands at 3.
Vec3 NavArrowManager::GetArrowPosition(SceneObject* target) const {
    const auto hit = Engine::Physics::Raycast({target->Position() + Axis::Up * 4.0f, Axis::Down},
                                              Engine::Physics::Unlimited, _raycastLayerMask);
    return hit ? hit->point + Axis::Up * 0.1f : target->Position() + Axis::Up * 2.0f;
}

// Entries whose object is gone are removed first, because the steps after this read the object's
// position. The cast picks the overload for world targets.
void NavArrowManager::LateUpdateHandler() {
    while (FindEntry(_targetObjects, nullptr) != _targetObjects.end()) RemoveTarget(static_cast<SceneObject*>(nullptr));

    for (const Target& target : _targetObjects) UpdateTarget(target);
    DrawPath();
    for (const Target& sprite : _targetSprites) {
        // A sprite's indicator is shown even when the sprite is in view, and the switch for world
        // targets does not affect it.
        sprite.indicator->Object()->SetActive(true);
        UpdateIndicator(sprite.indicator, CaculateArrowPosition(sprite.object));
    }
}

void NavArrowManager::UpdateTarget(const Target& target) const {
    // It stays upright over a box that tumbles or a hand that turns.
    if (target.arrow) target.arrow->SetPose(target.object->Position() + target.lift, Quat());
    // Tested after the arrow has been moved, as the sight ray aims at its present position.
    const bool isVisible = IsArrowVisible(target);
    if (target.arrow) target.arrow->SetActive(isVisible);
    target.indicator->Object()->SetActive(!isVisible && _enableArrowUI);
    if (isVisible) return;

    const Vec3 screenPoint = CaculateArrowPosition(target.object);
    // On the screen yet not visible means that something stands in the way, so the indicator marks
    // the spot itself instead of the rim.
    if (IsTargetOnScreen(screenPoint))
        PointIndicatorToArrow(target.indicator, target.object->Position());
    else
        UpdateIndicator(target.indicator, screenPoint);
}

/// The target's point on the screen. One behind the camera is put off the screen, on the side to turn to.
Vec3 NavArrowManager::CaculateArrowPosition(SceneObject* target) const {
    const Vec3 point = _mainCamera->ToScreen(target->Position());
    if (point.z > 0) return point;

    // Seen from the camera, x and y tell which way to turn. The point goes a full screen diagonal
    // from the centre, twice the distance to a corner, so it is sure to be off the screen. A
    // target straight behind has no side and is put below.
    const Vec2 side = _mainCamera->Object()->PointToLocal(target->Position());
    const Vec2 direction = glm::length(side) > 1e-4f ? glm::normalize(side) : Vec2(0, -1);
    return {ScreenCenter() + direction * glm::length(Engine::Screen::Size()), -point.z};
}

// Depth plays no part, since points behind the camera have already been moved off the screen.
bool NavArrowManager::IsTargetOnScreen(Vec3 screenPoint) const {
    return Engine::Rect{Vec2(0), Engine::Screen::Size()}.Contains(screenPoint);
}

bool NavArrowManager::IsArrowVisible(const Target& target) const {
    if (!target.arrow) return false;
    const Vec3 eye = _mainCamera->Object()->Position();
    const Vec3 way = target.arrow->Position() - eye;
    // The ray ends at the arrow, so things beyond it do not hide it, and hitting the target or the
    // arrow itself is no obstacle.
    const auto hit = Engine::Physics::Raycast({eye, Engine::Normalized(way)}, glm::length(way), _raycastLayerMask);
    if (hit && hit->object != target.object && hit->object != target.arrow) return false;

    // The sight test uses the arrow, but this one asks whether the target's own position is in
    // view.
    const Vec3 point = _mainCamera->ToViewport(target.object->Position());
    return point.z >= 0 && Engine::Rect{Vec2(0), Vec2(1)}.Contains(point);
}

void NavArrowManager::UpdateIndicator(Engine::UiRect* indicator, Vec3 screenPoint) const {
    const Vec2 offset = Vec2(screenPoint) - ScreenCenter();
    // Depth counts in the length, so a distant target's indicator stays nearer the centre: an
    // offset of (900, 0) at depth 1200 gives 0.6, and a radius of 881 puts it about 529 pixels
    // out.
    const Vec2 direction = Engine::Normalized({offset, screenPoint.z});
    const Vec2 pixel = ScreenCenter() + (glm::length(offset) > BoundsRadius() ? direction * BoundsRadius() : offset);
    PoseIndicator(indicator, pixel, direction, EDGE_MARGIN);
}

// The position is held within the radius, while the full offset gives the angle. No margin is kept
// at the edge.
void NavArrowManager::PointIndicatorToArrow(Engine::UiRect* indicator, Vec3 worldPosition) const {
    const Vec2 offset = Vec2(_mainCamera->ToScreen(worldPosition)) - ScreenCenter();
    const Vec2 clamped = Engine::ClampLength({offset, 0}, BoundsRadius());
    PoseIndicator(indicator, ScreenCenter() + clamped, offset, 0);
}

// Clamps in pixels first and then converts to canvas units, as the margin is in pixels. A
// direction of (1, 0) has angle 0 and turns the picture by -90 degrees, from up to right.
void NavArrowManager::PoseIndicator(Engine::UiRect* indicator, Vec2 pixel, Vec2 direction, float margin) const {
    const Vec2 inside = glm::clamp(pixel, Vec2(margin), Engine::Screen::Size() - margin);
    indicator->SetAnchoredPosition(inside / _canvas->ScaleFactor());
    // The picture points up.
    indicator->Object()->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(direction.y, direction.x)) - 90});
}

void NavArrowManager::DrawPath() {
    const bool isShown = _enableLine && !_targetObjects.empty();
    SetLine(isShown);
    if (!isShown) return;

    const Vec3 from = Player::Current()->Object()->Position();
    // The oldest target has an object here, because LateUpdateHandler has already dropped the
    // entries without one.
    const Vec3 to = _targetObjects.front().object->Position();
    Engine::NavPath path;
    if (!Engine::Navigation::FindPath(from, to, path))
        Engine::Navigation::FindPath(from, FindClosestNavMeshPoint(to), path);
    // Flattens the path to one level, whatever height the walkable surface has.
    for (Vec3& corner : path.corners) corner.y = LINE_HEIGHT;
    _lineRenderer->SetPoints(std::move(path.corners));
}

Vec3 NavArrowManager::FindClosestNavMeshPoint(Vec3 point) const {
    // If no walkable point is found, the given point is used unchanged.
    return Engine::Navigation::NearestPoint(point, 10).value_or(point);
}

void NavArrowManager::SetLine(bool isShown) {
    _lineRenderer->SetEnabled(isShown);
}
