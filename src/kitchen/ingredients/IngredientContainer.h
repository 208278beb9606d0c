#pragma once

#include "player/interaction/InteractableObject.h"

class Ingredient;

/// A fixed row of slots for one kind of ingredient, each with an anchor: a box's inside, a grill plate, a stand's tray.
///
/// The count is kept by hand and is what a station saves. An ingredient that is only lent out of its slot stays
/// counted. In data, the capacity defaults to the number of anchors, and "_ingredients" is the number of slots if there
/// are more.
class IngredientContainer : public InteractableObject {
public:
    using Category = Common::Enums::IngredientCategoryType;
    using Kind = Common::Enums::IngredientType;

    /// The answer that every `IIngredientContainer` gives: the first of that kind with a free, or an occupied, slot.
    template <class T>
    static T* FindIn(const std::vector<Ref<T>>& containers, Category category, Kind type, bool findEmptyPlace) {
        for (T* container : containers)
            if (container->Accepts(category, type) && container->HasSlot(findEmptyPlace)) return container;
        return nullptr;
    }

    void Describe(Fields& fields) override;
    void Disable() override;
    void Enable() override;
    void Interact() override {}
    /// Releases the ingredients, and leaves the slots and the count as they are.
    void Release() override;

    // These three look only within the capacity, and give -1 for none.
    int GetIndexOfEmptyPlace(Category categoryType, Kind ingredientType) const;
    int GetTopOfIngredientIndex() const;
    int GetIngredientIndexExcepted(const std::vector<Ref<Ingredient>>& skipped) const;

    // Null or zero for an index that is out of range.
    Ingredient* GetIngredientWithIndex(int index) const;
    SceneObject* GetAnchor(int index) const;
    Vec3 GetLocalPositionWithIndex(int index) const;
    Vec3 GetLocalRotationWithIndex(int index) const;

    bool Accepts(Category categoryType, Kind type) const { return _categoryType == categoryType && _type == type; }
    /// A free slot, or else one that holds its own kind, also beyond the capacity. Raw patties under a closed lid are
    /// not the cooked ones that their plate has begun to stand for.
    bool HasSlot(bool isEmpty) const;
    int OccupiedCount() const;

    /// Counts it. Unless it is immediate, the caller flies it to the anchor.
    void SetIngredient(int index, Ingredient* ingredient, bool isImmediate);
    /// Writes the slot without counting: null lends its ingredient out.
    void SetIngredientWithIndex(int index, Ingredient* ingredient);
    /// Takes a lent ingredient back; only a new game's starter stock is counted. False without a free slot.
    bool SetIngredientAtEmptyPosition(Ingredient* ingredient);
    void RemoveIngredient(int index);
    void RemoveIngredient(Ingredient* ingredient);
    /// The last one, off the count; null for another kind.
    Ingredient* TakeIngredient(Category categoryType, Kind ingredientType);
    /// Releases every ingredient and takes it off the count.
    void InitCotainer();
    /// Fills an empty container from the pool with a saved count, as far as there is room.
    void Restore(int savedCount);

    Category CategoryType() const { return _categoryType; }
    void SetCategoryType(Category categoryType) { _categoryType = categoryType; }
    Kind Type() const { return _type; }
    void SetType(Kind type) { _type = type; }
    int ContainerCapacity() const { return _containerCapacity; }
    void SetContainerCapacity(int capacity) { _containerCapacity = std::max(capacity, 1); }
    /// The slots; null is empty.
    const std::vector<Ref<Ingredient>>& Ingredients() const { return _ingredients; }
    void SetIngredients(std::vector<Ref<Ingredient>> slots) { _ingredients = std::move(slots); }
    int IngredientCount() const { return _ingredientCount; }
    void SetIngredientCount(int count) { _ingredientCount = count; }
    const std::vector<Ref<SceneObject>>& PresetAnchors() const { return _presetAnchors; }
    const std::vector<Vec3>& PresetLocalPosition() const { return _presetLocalPosition; }
    void SetPresetLocalPosition(std::vector<Vec3> positions) { _presetLocalPosition = std::move(positions); }
    const std::vector<Vec3>& PresetLocalEulerAngles() const { return _presetLocalEulerAngles; }
    void SetPresetLocalEulerAngles(std::vector<Vec3> angles) { _presetLocalEulerAngles = std::move(angles); }

private:
    int SlotCount() const { return static_cast<int>(_ingredients.size()); }
    int UsableSlotCount() const { return std::min(_containerCapacity, SlotCount()); }

    Category _categoryType = Category::Sub;
    Kind _type = Kind::None;
    int _containerCapacity = 1;
    std::vector<Ref<Ingredient>> _ingredients;
    std::vector<Ref<SceneObject>> _presetAnchors;
    /// A pose for each slot in the container's own space, for what marks the slots.
    std::vector<Vec3> _presetLocalPosition;
    std::vector<Vec3> _presetLocalEulerAngles;
    int _ingredientCount = 0;
};
