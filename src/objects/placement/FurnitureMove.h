#pragma once

#include "core/Types.h"
#include "objects/placement/IMoveable.h"

namespace Engine {
class BoxCollider;
}
class Furniture;
class FurnitureArea;

/// Makes a carried piece follow the view along the floor, and snap into a free area of its type.
class FurnitureMove : public Component, public IMoveable {
public:
    void Describe(Fields& fields) override;

    void SetMovingInfo(bool isMoving);
    /// Ends the moving without a place to stand: the piece goes back into its box.
    void PutAway();

    /// Sets the boxes that lie on the piece, or in its way, down in front of it. They would end up shut inside it.
    void ClearBoxes();

    void Move() override;
    void RayMiss();
    void MoveFreely();
    void RayMissFreely();
    /// Snaps the piece if the last hit is a free area of its type.
    bool CheckArea();
    /// Tints the carried piece, and offers the place button or takes it away.
    void ShowVerdict(bool isPlaceable);

    const std::vector<Ref<Engine::Collider>>& Colliders() const { return _colliders; }
    /// The footprint.
    Engine::BoxCollider* AreaCollider() const { return _areaCollider; }
    LayerMask IgnoreLayerMaskForMoving() const { return _ignoreLayerMaskForMoving; }
    bool IsMoving() const { return _isMoving; }
    /// The free area that the carried piece stands in just now.
    FurnitureArea* SnappedArea() const { return _currentFurnitureArea; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMoving(bool isMoving);
    bool CastFromAnchor();
    void StandOn(Vec3 point);
    void StepPlayerAside();
    Vec3 InFrontOf(Vec3 point, float gap) const;

    std::vector<Ref<Engine::Collider>> _colliders;
    Ref<Engine::BoxCollider> _areaCollider;
    LayerMask _ignoreLayerMaskForMoving;
    Color _placeableColor = Color::Green();
    Color _refusedColor = Color::Red();
    bool _isMoving = false;
    /// The height of the piece's origin above the bottom of its footprint.
    float _yPos = 0;
    Ref<Furniture> _furniture;
    Ref<FurnitureArea> _currentFurnitureArea;
};
