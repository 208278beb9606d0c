#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

class Ingredient;
class RandomPositionGenerator;

/// A capped, unordered pile of one kind of ingredient: the cooked fries under their lamp.
class IngredientStorage : public Component {
public:
    /// Both are raised once the pile's count has changed. An immediate store raises nothing.
    Event<Common::Enums::IngredientType> OnStoreIngredient;
    Event<Common::Enums::IngredientType> OnRemoveIngredient;

    void Describe(Fields& fields) override;

    /// False, with a toast, if the pile is full or of another kind. Flown pieces always tumble.
    bool StoreIngredient(Ingredient* ingredient, bool isUseRigidbody, bool isImmediately);
    /// The one stored last goes back to its pool.
    void RemoveTopIngredient();

    int Count() const { return static_cast<int>(_ingredients.size()); }
    int MaxCapacity() const { return _maxCapacity; }
    bool IsEmptyStorage() const { return _ingredients.empty(); }
    bool IsFullStorage() const { return Count() >= _maxCapacity; }
    const std::vector<Ref<Ingredient>>& Ingredients() const { return _ingredients; }
    SceneObject* Transform() const { return Object(); }

private:
    int _maxCapacity = 1;
    Common::Enums::IngredientCategoryType _categoryType = Common::Enums::IngredientCategoryType::Main;
    Common::Enums::IngredientType _type = Common::Enums::IngredientType::None;
    std::vector<Ref<Ingredient>> _ingredients;
    Ref<RandomPositionGenerator> _positionGenerator;
    /// The tilt about z of what lies in it.
    float _upperAngle = -30;
};
