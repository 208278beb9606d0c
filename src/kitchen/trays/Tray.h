#pragma once

#include "core/common/Enums.h"
#include "kitchen/trays/IFoodContainer.h"
#include "player/interaction/PlaceableObject.h"

class ConstraintRotation;
class Food;

/// Holds foods in a grid of cells: a tray of the pickup desk, or the tray or paper bag that a customer is handed.
class Tray : public PlaceableObject, public IFoodContainer {
public:
    void Describe(Fields& fields) override;

    TrayType Type() const { return _type; }
    Vec3 PlaceOffset() const { return _placeOffset; }
    const std::vector<Ref<Food>>& Foods() const { return _foods; }
    Food* GetFirstFood() const;
    /// None: the foods lie on the tray itself.
    IFoodContainer* GetContainer() override { return nullptr; }
    /// On a customer's copy: the desk tray that is locked for him.
    Tray* ParentTray() const { return _parentTray; }
    void SetParentTray(Tray* tray) { _parentTray = tray; }
    /// Free for a new order.
    bool IsEmpty() const { return _isEmpty; }

    /// A tap: puts the food that the player has selected on the tray.
    void PlaceFoodTrigger();
    virtual void PlaceFood(Food* food, bool isImmediately);
    virtual void TakeFood(Food* food);

    /// Makes the customer's copy of this desk tray and locks this one. A tray takes the foods over; a bag is
    /// closed, so they go back to their pools.
    Tray* CopyTray(TrayType trayType);
    /// Frees or locks the tray.
    void EnableTrigger(bool enabled);
    /// Frees the desk tray and forgets it: it may be the next order's a moment later.
    void FreeParentTray();
    void Pack(bool isPacked);
    void SetAxises(bool x, bool y, bool z);

    void Release() override;
    void ReleaseFoods();
    /// Forgets its foods, which stay where they are unless `isRelease` gives the tray and them back.
    void Clear(bool isRelease);

protected:
    void Init() override;

private:
    Vec3 CellPosition(int index) const;
    void HoldAxes(std::array<bool, 3> axes) { SetAxises(axes[0], axes[1], axes[2]); }

    TrayType _type = TrayType::Default;
    /// Columns run along the local z axis, rows along x.
    int _gridWidth = 1, _gridHeight = 1;
    Vec2 _cellSize;
    Vec3 _placeOffset;
    Ref<ConstraintRotation> _constraintRotation;
    Ref<SceneObject> _normalGO, _packedGO;
    float _totalWidth = 0, _totalHeight = 0;
    std::vector<Ref<Food>> _foods;
    Ref<Tray> _parentTray;
    bool _isEmpty = true;
};
