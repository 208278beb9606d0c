/*
 * Stores ingredients in a vector where null is a free slot, and matches each slot with the anchor
 * and preset pose of the same index. The searches that return an index stop at the smaller of
 * capacity and slot number, while TakeIngredient, HasSlot and OccupiedCount cover the whole
 * vector. SetIngredient and RemoveIngredient move the count along with the slot;
 * SetIngredientWithIndex writes the slot alone.
 */
#include "kitchen/ingredients/IngredientContainer.h"

#include "core/common/Collections.h"
#include "engine/assets/Fields.h"
#include "kitchen/ingredients/Ingredient.h"
#include "tutorial/TutorialManager.h"

namespace {

template <class T>
T ElementOrDefault(const std::vector<T>& list, int index) {
    // Starts value-initialised, so that an index outside the list gives null or a zero vector.
    T element{};
    Util::CollectionExtensions::TryGetValue(list, index, element);
    return element;
}

} // namespace

void IngredientContainer::Describe(Fields& fields) {
    InteractableObject::Describe(fields);
    fields("_categoryType", _categoryType);
    fields("_type", _type);
    fields("_presetLocalPosition", _presetLocalPosition);
    fields("_presetLocalEulerAngles", _presetLocalEulerAngles);

    // Describe also runs when a binding looks for an operation, before or after the data is read.
    const auto anchors = fields.Take("_presetAnchors");
    const auto capacity = fields.Take("_containerCapacity");
    const auto slots = fields.Take("_ingredients");
    // A call without these keys must not resize slots that exist already. With no slots yet it
    // goes on, so that a container without this data still gets some.
    if (!anchors && !capacity && !slots && !_ingredients.empty()) return;
    if (anchors) Read(*anchors, _presetAnchors);
    if (capacity) SetContainerCapacity(capacity->AsInt());
    // The larger number wins: capacity 4 with 6 listed slots makes 6, of which
    // GetIndexOfEmptyPlace offers only the first 4.
    _ingredients.resize(std::max(_containerCapacity, slots ? slots->AsInt() : 0));
}

void IngredientContainer::Disable() {
    SetOutline(false);
    InitBaseColor();
}

void IngredientContainer::Enable() {
    SetOutline(true);
}

void IngredientContainer::Release() {
    for (Ingredient* ingredient : _ingredients)
        if (ingredient) ingredient->Release();
}

int IngredientContainer::GetIndexOfEmptyPlace(Category categoryType, Kind ingredientType) const {
    if (!Accepts(categoryType, ingredientType)) return -1;
    for (int i = 0; i < UsableSlotCount(); ++i)
        if (!_ingredients[i]) return i;
    return -1;
}

int IngredientContainer::GetTopOfIngredientIndex() const {
    for (int i = UsableSlotCount() - 1; i >= 0; --i)
        if (_ingredients[i]) return i;
    return -1;
}

// An empty list gives the first occupied slot. Adding each answer to the list before the next call
// walks through the rest in order.
int IngredientContainer::GetIngredientIndexExcepted(const std::vector<Ref<Ingredient>>& skipped) const {
    for (int i = 0; i < UsableSlotCount(); ++i)
        if (_ingredients[i] && std::ranges::count(skipped, _ingredients[i].Get(), &Ref<Ingredient>::Get) == 0) return i;
    return -1;
}

Ingredient* IngredientContainer::GetIngredientWithIndex(int index) const {
    return ElementOrDefault(_ingredients, index);
}

SceneObject* IngredientContainer::GetAnchor(int index) const {
    return ElementOrDefault(_presetAnchors, index);
}

Vec3 IngredientContainer::GetLocalPositionWithIndex(int index) const {
    return ElementOrDefault(_presetLocalPosition, index);
}

Vec3 IngredientContainer::GetLocalRotationWithIndex(int index) const {
    return ElementOrDefault(_presetLocalEulerAngles, index);
}

bool IngredientContainer::HasSlot(bool isEmpty) const {
    return std::ranges::any_of(
        _ingredients, [&](const Ingredient* slot) { return isEmpty ? !slot : slot && slot->Is(_categoryType, _type); });
}

int IngredientContainer::OccupiedCount() const {
    return static_cast<int>(std::ranges::count_if(_ingredients, [](Ingredient* slot) { return slot != nullptr; }));
}

void IngredientContainer::SetIngredient(int index, Ingredient* ingredient, bool isImmediate) {
    if (index < 0 || index >= SlotCount()) return;
    // Overwrites the slot and counts without looking, so the caller has to pass a free one, for
    // example from GetIndexOfEmptyPlace.
    _ingredients[index] = ingredient;
    ++_ingredientCount;
    SceneObject* anchor = GetAnchor(index);
    if (isImmediate && anchor) ingredient->InitPoolObject(anchor->Position(), anchor->Rotation(), anchor);
}

void IngredientContainer::SetIngredientWithIndex(int index, Ingredient* ingredient) {
    if (index >= 0 && index < SlotCount()) _ingredients[index] = ingredient;
}

bool IngredientContainer::SetIngredientAtEmptyPosition(Ingredient* ingredient) {
    const int index = GetIndexOfEmptyPlace(ingredient->CategoryType(), ingredient->Type());
    if (index < 0) return false;
    ingredient->Object()->SetParent(GetAnchor(index));
    // A zero local pose under the anchor puts it exactly where the anchor is.
    ingredient->Object()->SetLocalPose({}, {});
    _ingredients[index] = ingredient;
    // Only the starter pack brings new ingredients this way; all others come back to where they are still counted.
    if (TutorialManager::Instance()->GetCurrentIndex() == -1) ++_ingredientCount;
    return true;
}

void IngredientContainer::RemoveIngredient(int index) {
    // Covers an index out of range as well as an empty slot, so the count falls only when an
    // ingredient really leaves.
    if (!GetIngredientWithIndex(index)) return;
    _ingredients[index] = nullptr;
    --_ingredientCount;
}

void IngredientContainer::RemoveIngredient(Ingredient* ingredient) {
    const auto slot = std::ranges::find(_ingredients, ingredient, &Ref<Ingredient>::Get);
    // If it is not found, the index equals the number of slots and the other overload does
    // nothing. A lent ingredient, whose slot is null, is therefore not taken off the count here.
    RemoveIngredient(static_cast<int>(slot - _ingredients.begin()));
}

Ingredient* IngredientContainer::TakeIngredient(Category categoryType, Kind ingredientType) {
    if (!Accepts(categoryType, ingredientType)) return nullptr;
    // Runs over all the slots, so what lies beyond a lowered capacity can still be taken.
    for (int i = SlotCount() - 1; i >= 0; --i) {
        if (Ingredient* ingredient = _ingredients[i]) {
            RemoveIngredient(i);
            return ingredient;
        }
    }
    return nullptr;
}

void IngredientContainer::InitCotainer() {
    while (Ingredient* ingredient = TakeIngredient(_categoryType, _type)) ingredient->Release();
}

void IngredientContainer::Restore(int savedCount) {
    // A saved count of 6 with room for 4 restores 4; zero or less restores none.
    for (int i = 0; i < std::min(savedCount, UsableSlotCount()); ++i) {
        Ingredient* ingredient = Ingredient::FromPool(_categoryType, _type);
        if (!ingredient) return;
        SetIngredient(i, ingredient, true);
        // The immediate SetIngredient may run InitPoolObject, which undoes every look, so the
        // contained look has to come after it.
        ingredient->Contain();
    }
}
