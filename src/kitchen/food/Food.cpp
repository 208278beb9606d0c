/*
 * Fetches foods from their pools, stacks or hands over their ingredients, and puts everything back
 * on release. The type picks the pool to return to, the recipe of an automatic burger and the
 * registry entry to clear, so it has to be right before any of these runs.
 */
#include "kitchen/food/Food.h"

#include "core/common/StringConstant.h"
#include "core/data/Records.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/store/StoreManager.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Bread.h"
#include "player/interaction/SizeFitter.h"

namespace {

std::string_view PoolKey(FoodType type) {
    const auto& keys = StringConstant::ObjectPoolKeys::FOOD_TYPES;
    const auto index = static_cast<size_t>(type);
    return index < keys.size() ? keys[index] : "";
}

} // namespace

Food* Food::FromPool(FoodType type, SceneObject* parent) {
    return ObjectPoolManager::Instance()->Get<Food>(PoolKey(type), parent);
}

Food* Food::FromPool(const Statics::RecipeData& row, SceneObject* parent) {
    Food* named = ObjectPoolManager::Instance()->Get<Food>(row.name, parent);
    // The row's id doubles as the food type here, so the two numberings must stay the same.
    return named ? named : FromPool(static_cast<FoodType>(row.id), parent);
}

void Food::Describe(Fields& fields) {
    PlaceableObject::Describe(fields);
    fields("_type", _type);
    fields("_categoryType", _categoryType);
    fields.Operation("Select", this, &Food::Select);
}

void Food::Init() {
    PlaceableObject::Init();
    _animator = Object()->GetInChildren<Engine::Animator>();
}

void Food::Release() {
    // The ingredients go back to their own pools first, so that they don't travel into the food's
    // pool as its children.
    Clear(true);
    SetLayer(Engine::Layers::Index(StringConstant::Layer::NON_INTERACTABLE));
    ObjectPoolManager::Instance()->Release(PoolKey(_type), this);
    // One that was served at once may still be shrinking.
    Engine::Tweens::Kill(Object());
    // Brings the world scale back to 1 under the present parent. With a local scale of 0.5 under a
    // parent of 0.5, the world scale is 0.25, and 0.5 / 0.25 gives a local scale of 2.
    Object()->SetLocalScale(Object()->LocalScale() / Object()->WorldScale());
    _currentStorage = nullptr;
    SetRigidbodyKinematic(true);
    StoreManager::Instance()->ManageObjectOnDictionary(_type, SaveCategories::Food, this, false);
}

void Food::SetRecipe(const Common::Recipe* recipe) {
    _recipe = recipe;
    // A null recipe leaves the old type in place, because `Release` still needs it to find the
    // pool.
    if (recipe) _type = recipe->FoodType();
}

void Food::Clear(bool isRelease) {
    // The list is emptied before the first ingredient is let go, so whatever these calls set off
    // already sees a food without ingredients.
    for (Ingredient* ingredient : std::exchange(_ingredients, {})) {
        RemoveChild(ingredient->Object());
        if (isRelease) ingredient->Release();
    }
}

void Food::MoveToOtherFood(Food* other) {
    other->Object()->SetPose(Object()->Position(), Object()->Rotation());
    other->SetRecipe(_recipe);
    // The other food must not be this one, since its list grows while this one is walked. Its own
    // ingredients, if it has any, stay below the new ones in the list.
    for (Ingredient* ingredient : _ingredients) {
        ingredient->Object()->SetParent(other->Object());
        other->AddChild(ingredient->Object());
        other->_ingredients.emplace_back(ingredient);
        ingredient->TriggerCollider()->SetEnabled(false);
    }
    other->Object()->SetActive(true);
    other->SizeFitter()->FitSizes(true);
    other->TriggerCollider()->SetEnabled(true);
    other->ResetOutlineComponent();
    // False, because the ingredients now belong to the other food; true would send them to their
    // pools from under it.
    Clear(false);
    SizeFitter()->FitSizes(true);
}

void Food::AutoMakeBurger() {
    _recipe = FoodManager::Instance()->GetRecipe(_type);
    if (!_recipe) return;

    float height = 0;
    bool isFirstBread = true;
    for (IngredientType type : _recipe->Ingredients()) {
        const auto category =
            type == IngredientType::Patty ? IngredientCategoryType::Main : IngredientCategoryType::Sub;
        Ingredient* layer = Ingredient::FromPool(category, type, Object());
        if (!layer) continue;
        layer->Contain();
        layer->StackIngredient();

        auto* bread = dynamic_cast<Bread*>(layer);
        // `std::exchange` runs only for a bread, so the first bread in the recipe becomes the
        // bottom and each later one counts as a top, whatever lies before or between them.
        const bool isBottom = bread && std::exchange(isFirstBread, false);
        if (bread) bread->EnableBread(!isBottom);
        // The bottom bun is centred on the running height, and the lower half of the cheese hangs over the edge.
        const float thickness = layer->Bounds().size.y * (isBottom || type == IngredientType::Cheese ? 0.5f : 1);
        // Layers are placed by their centres. A bottom bun 0.4 thick sits at 0 and raises the
        // height to 0.2; a patty of 0.2 then sits at 0.3 and raises it to 0.4; cheese of 0.1
        // counts as 0.05 and sits at 0.425.
        layer->Object()->SetLocalPose({0, isBottom ? height : height + thickness / 2, 0}, {});
        height += thickness;
        _ingredients.emplace_back(layer);
    }
    SizeFitter()->FitSizes(true);
    SetRigidbodyKinematic(false);
}

void Food::DOScale(float scale) {
    Engine::Tweens::Scale(Object(), Vec3(scale), Duration());
}

void Food::AnimateTrigger(int hash) {
    if (_animator) _animator->SetTrigger(hash);
}

void Food::SetCurrentStorage(FoodStorage* storage) {
    _currentStorage = storage;
}
