#pragma once

#include "player/interaction/PlaceableObject.h"

namespace Common {
class Recipe;
}
namespace Engine {
class Animator;
}
namespace Statics {
struct RecipeData;
}
class FoodStorage;
class Ingredient;
class Tray;

/// One finished menu item. A burger is nothing but the ingredients that it owns; they go back to their pools with it.
class Food : public PlaceableObject {
public:
    Event<> OnSelect;

    /// One of that type from its pool, or null without such a pool.
    static Food* FromPool(Common::Enums::FoodType type, SceneObject* parent = nullptr);
    /// From the pool that the row names. A name that is no pool's must not cost the player what he has just made, so
    /// the pool of the row's type stands in.
    static Food* FromPool(const Statics::RecipeData& row, SceneObject* parent);

    void Describe(Fields& fields) override;
    void Init() override;
    /// Back to its pool and out of the store's registry.
    void Release() override;

    /// The food's type follows the recipe's.
    void SetRecipe(const Common::Recipe* recipe);
    /// Lets go of its ingredients.
    void Clear(bool isRelease);
    /// Hands its pose, its ingredients and its recipe to another food.
    void MoveToOtherFood(Food* other);
    /// Stacks a burger from its recipe at once, with ingredients from the pools.
    void AutoMakeBurger();

    void Select() { OnSelect(); }
    /// Over its flight time.
    void DOScale(float scale);
    void AnimateTrigger(int hash);

    const Common::Recipe* Recipe() const { return _recipe; }
    Common::Enums::FoodType Type() const { return _type; }
    Common::Enums::FoodCategoryType CategoryType() const { return _categoryType; }
    /// Bottom first; none for fries and drinks.
    const std::vector<Ref<Ingredient>>& Ingredients() const { return _ingredients; }
    Tray* ParentTray() const { return _parentTray; }
    void SetParentTray(Ref<Tray> tray) { _parentTray = tray; }
    FoodStorage* CurrentStorage() const { return _currentStorage; }
    void SetCurrentStorage(FoodStorage* storage);
    Engine::Animator* Animator() const { return _animator; }

protected:
    std::vector<Ref<Ingredient>> _ingredients;

private:
    const Common::Recipe* _recipe = nullptr;
    Common::Enums::FoodType _type = Common::Enums::FoodType::None;
    Common::Enums::FoodCategoryType _categoryType = Common::Enums::FoodCategoryType::None;
    Ref<Tray> _parentTray;
    Ref<FoodStorage> _currentStorage;
    Ref<Engine::Animator> _animator;
};
