#pragma once

#include "core/game/SingletonBaseBehaviour.h"

namespace Engine {
class Camera;
class Canvas;
class WorldLine;
class UiRect;
} // namespace Engine
class InteractableObject;
class InteractableSprite;

/// The two arrows of one target. Both are null when nothing was added.
struct ArrowPair {
    Ref<SceneObject> UIArrow;
    Ref<SceneObject> Arrow;
};

/// Points the player at things: an arrow above each target, an arrow on the screen while that one cannot be seen,
/// and a line along the floor to the first target.
class NavArrowManager : public SingletonBaseBehaviour<NavArrowManager> {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void LateUpdateHandler() override;

    ArrowPair AddTarget(InteractableObject* target);
    ArrowPair AddTarget(SceneObject* target);
    /// A sprite gets only the arrow on the screen. False if it has one already.
    bool AddTarget(InteractableSprite* target);
    void RemoveTarget(SceneObject* target);
    void RemoveTarget(InteractableSprite* target);
    /// Removes every world target and ends the path line for good. Sprite targets stay.
    void InitNavArrows();

    /// The world targets, oldest first.
    std::vector<SceneObject*> Targets() const;

private:
    struct Target {
        Ref<SceneObject> object;
        Ref<Engine::UiRect> indicator;
        Ref<SceneObject> arrow;
        /// From the object to its arrow, in the world.
        Vec3 lift;
    };

    Engine::UiRect* TakeIndicator();
    void ReleaseArrows(const Target& target);
    Vec3 GetArrowPosition(SceneObject* target) const;
    Vec3 CaculateArrowPosition(SceneObject* target) const;
    bool IsArrowVisible(const Target& target) const;
    bool IsTargetOnScreen(Vec3 screenPoint) const;
    void UpdateTarget(const Target& target) const;
    void UpdateIndicator(Engine::UiRect* indicator, Vec3 screenPoint) const;
    void PointIndicatorToArrow(Engine::UiRect* indicator, Vec3 worldPosition) const;
    void PoseIndicator(Engine::UiRect* indicator, Vec2 pixel, Vec2 direction, float margin) const;
    void DrawPath();
    Vec3 FindClosestNavMeshPoint(Vec3 point) const;
    void SetLine(bool isShown);

    bool _enableArrowUI = false;
    bool _enableLine = true;
    Ref<Engine::Camera> _mainCamera;
    Ref<SceneObject> _indicatorParent;
    Ref<Engine::WorldLine> _lineRenderer;
    LayerMask _raycastLayerMask;
    Ref<Engine::Canvas> _canvas;

    std::vector<Target> _targetObjects;
    std::vector<Target> _targetSprites;
};
