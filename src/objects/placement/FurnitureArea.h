#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

namespace Engine {
class BoxCollider;
}
class Furniture;
class Store;

/// A fixed place in the restaurant for one piece of one type of furniture.
class FurnitureArea : public Component {
public:
    void Describe(Fields& fields) override;

    /// Its position among the areas of its type, which a standing piece saves.
    int Id() const { return _id; }
    Engine::BoxCollider* BoxCollider() const { return _boxCollider; }
    Common::Enums::FurnitureType Type() const { return _type; }
    /// The middle of the collider's top.
    Vec3 OffsetPosition() const;
    /// Turns a snapped piece further than the area itself.
    Vec3 OffsetAngles() const { return _offsetAngles; }
    Furniture* CurrentFurniture() const { return _currentFurniture; }
    ::Store* Store() const { return _store; }

    void SetFurniture(Furniture* furniture);
    /// Stands the piece at the area's own pose and places it.
    void SetFurnitureWithOffset(Furniture* furniture);
    /// Free, and for that type.
    bool CheckPlaceableArea(Common::Enums::FurnitureType type) const { return type == _type && !_currentFurniture; }
    void EnableEffect(bool isOn);
    bool IsHighlighted() const { return _testEffectObject && _testEffectObject->IsSwitchedOn(); }

    bool operator<(const FurnitureArea& other) const { return _id < other._id; }

private:
    int _id = -1;
    Ref<Engine::BoxCollider> _boxCollider;
    Common::Enums::FurnitureType _type = Common::Enums::FurnitureType::None;
    Vec3 _offsetAngles;
    Ref<Furniture> _currentFurniture;
    Ref<SceneObject> _testEffectObject;
    Ref<::Store> _store;
};
