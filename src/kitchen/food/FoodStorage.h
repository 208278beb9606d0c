#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

class Food;
class RandomPositionGenerator;

/// A shelf or warmer on which finished foods wait. Storing one registers it with the store, where the tickets find it.
/// Foods lie in the cells of a grid, at random points, or else at its origin.
class FoodStorage : public Component {
public:
    /// The stations keep their saved counts by these.
    Event<Common::Enums::FoodType> OnStoreFood;
    Event<Common::Enums::FoodType> OnRemoveFood;

    void Describe(Fields& fields) override;

    /// False, with a toast, if it is full. A food that flies in is registered at once but takes room only when it
    /// lands. Without `isStore`, `OnStoreFood` is not raised: the station has counted the food already.
    bool StoreFood(Food* food, bool isUseRigidbody, bool isImmediately, bool isAnimate, bool isStore);
    /// The same, however full it is.
    void ForceStoreFood(Food* food, bool isUseRigidbody, bool isImmediately, bool isAnimate, bool isStore);
    /// Also ends the flight of one that is on its way in. The food stays registered.
    void RemoveFood(Food* food);
    /// In a grid, the foods from this index on close the gap.
    void AlignFoods(int index);

    bool IsFullStorage() const { return Count() >= _maxCapacity; }
    /// The local position of a grid cell. Cells fill along x, then y, then z, and wrap round.
    Vec3 GetLastPosition(int index) const;

    int Count() const { return static_cast<int>(_foods.size()); }
    int MaxCapacity() const { return _maxCapacity; }
    const std::vector<Ref<Food>>& Foods() const { return _foods; }
    const std::vector<Ref<Food>>& IncomingFoods() const { return _incomingFoods; }
    SceneObject* Transform() const { return Object(); }

protected:
    void OnCreate() override;

private:
    Vec3 NextPosition() const;
    void Land(Food* food, bool isUseRigidbody);
    void Append(Food* food);

    int _maxCapacity = 1;
    std::vector<Ref<Food>> _foods;
    std::vector<Ref<Food>> _incomingFoods;
    Ref<RandomPositionGenerator> _positionGenerator;
    /// The tilt about z of a food that flies in.
    float _upperAngle = -30;
    bool _gridMode = false;
    /// Half a cell.
    float _elementRadius = 0.5f;
    Vec3 _gridCounts{1};
    /// The two above, as a cell's size and as whole counts of at least 1.
    float _diameter = 1;
    glm::ivec3 _gridClampCounts{1};
};
