#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

namespace Engine {
class Animator;
}
class Food;
class Ingredient;
class InteractableObject;

ENGINE_ENUM(StackType, None, Upward, Sideward, Grid);

/// The items that the player carries, in order, laid out in front of the camera as a stack, a row or a grid.
/// Boxes and furniture are never among them.
class PlayerHandContainer : public Component {
public:
    void Describe(Fields& fields) override;

    /// False if it is carried already or the hands are full. The caller moves it to `GetTargetLocalPos`.
    bool AddObject(InteractableObject* object);
    void RemoveObject(InteractableObject* object);
    /// The last item flies to this world pose and returns to its pool.
    void ThrowTopObject(Vec3 targetPosition, Quat targetRotation);

    /// Where the next item goes, under `AnimationAnchor`.
    Vec3 GetTargetLocalPos() const;
    bool ShouldAddToXAxis() const;

    /// The last one carried of that kind.
    Ingredient* GetIngredient(Common::Enums::IngredientCategoryType category, Common::Enums::IngredientType type);
    // These lists stay at their addresses and follow the hands.
    const std::vector<Ref<Ingredient>>& GetIngredientList(Common::Enums::IngredientType type);
    const std::vector<Ref<Food>>& GetFoodList(Common::Enums::FoodType type);
    const std::vector<Ref<InteractableObject>>& HandContainer() const { return _handContainer; }
    int Count() const { return static_cast<int>(_handContainer.size()); }
    bool IsEmpty() const { return _handContainer.empty(); }

    StackType Type() const { return _type; }
    SceneObject* HandContainerAnchor() const { return _handContainerAnchor; }
    /// The parent of the carried items.
    SceneObject* AnimationAnchor() const { return _animationAnchor; }
    int HandContainerMaxAmount() const { return _handContainerMaxAmount; }
    void SetHandContainerMaxAmount(int amount) { _handContainerMaxAmount = std::max(amount, 1); }

protected:
    void OnCreate() override;

private:
    void AdvanceLayout(InteractableObject* added);
    void CloseGap(int index);
    void CloseGridGap(int index);
    void AlignAnchor();
    void ChangeCount(int change);

    float _width = 0;
    float _gridX = 0;
    float _gridY = 0;
    std::vector<Ref<InteractableObject>> _handContainer;

    StackType _type = StackType::None;
    int _maxGirdXCount = 4;
    Vec3 _gridSize;
    Vec3 _offset;
    Ref<Engine::Animator> _handTrayAnimator;
    Ref<SceneObject> _handContainerAnchor;
    Ref<SceneObject> _animationAnchor;

    OrderedMap<Common::Enums::FoodType, std::vector<Ref<Food>>> _foodDictionary;
    OrderedMap<Common::Enums::IngredientType, std::vector<Ref<Ingredient>>> _ingredientDictionary;
    int _handContainerMaxAmount = 1;
};
