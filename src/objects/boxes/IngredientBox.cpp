/*
 * Fills a box with pieces of one ingredient and carries it through delivery, fridge, saving and
 * release. InitPoolObject serves new boxes and LoadBox saved ones; both fill through
 * SetIngredientsInBox, which also sets the type and pool key that later steps rely on. Data counts
 * the pieces and rebuilds the record, and Release empties the box before it goes back to its pool.
 */
#include "objects/boxes/IngredientBox.h"

#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolKeys.h"
#include "core/save/InteractionLogger.h"
#include "core/save/SaveManager.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientContainer.h"
#include "objects/boxes/BoxMove.h"
#include "objects/fridges/BoxFridge.h"
#include "player/guide/NavArrowManager.h"

void IngredientBox::Describe(Fields& fields) {
    Box::Describe(fields);
    fields.Required("_ingredientContainer", _ingredientContainer);
}

void IngredientBox::OnEnable() {
    Box::OnEnable();
    OnMoveToPlayerHand.Add(this, &IngredientBox::TakeCount);
}

void IngredientBox::OnDisable() {
    Box::OnDisable();
    OnMoveToPlayerHand.Remove(this, &IngredientBox::TakeCount);
}

void IngredientBox::TakeCount() {
    InteractionLogger::LogInteraction(InteractionCategory::Box, InteractionAction::Take, _ingredientType);
}

void IngredientBox::InitPoolObject(BoxType boxType, ::IngredientType ingredientType, Vec3 position, Quat rotation,
                                   int amount, const std::vector<int>* values, bool makeNavArrow) {
    InitBox();
    StoreManager::Instance()->ManageObjectOnDictionary(boxType, SaveCategories::IngredientBox, this, true);
    // Here 0 means a full box. SetIngredientsInBox takes 0 literally, so that a saved empty box
    // loads empty.
    if (amount <= 0) amount = _ingredientContainer->ContainerCapacity();
    SetIngredientsInBox(ingredientType, position, rotation, amount, values);
    if (makeNavArrow) NavArrowManager::Instance()->AddTarget(this);
    // It has been paid for, so it must not wait for its landing.
    Save();
}

void IngredientBox::SetIngredientsInBox(::IngredientType ingredientType, Vec3 position, Quat rotation, int amount,
                                        const std::vector<int>* values) {
    _ingredientType = ingredientType;
    IngredientCategoryType = ::IngredientCategoryType::Sub;
    // Kept for Release, which must return the box to the pool of this ingredient.
    _boxKey = Common::Helper::ObjectPool::GetIngredientBoxKey(IngredientCategoryType, ingredientType);
    Object()->SetPose(position, rotation);

    ::IngredientContainer& container = *_ingredientContainer;
    container.SetType(ingredientType);
    container.SetCategoryType(IngredientCategoryType);
    const int capacity = container.ContainerCapacity();
    // With a capacity of 6, an amount of 4 gives 4, while 9 or -1 gives 6.
    const int count = amount >= 0 && amount <= capacity ? amount : capacity;
    for (int slot = 0; slot < count; ++slot) {
        // With an amount of 3 and values of 1, 0, 1, slots 0 and 2 are filled. Slots past the end
        // of the list stay empty.
        if (values && (slot >= std::ssize(*values) || (*values)[slot] <= 0)) continue;
        Ingredient* piece = Ingredient::FromPool(IngredientCategoryType, ingredientType, container.Object());
        // The pieces placed so far stay in the box.
        if (!piece) return;
        StoreManager::Instance()->ManageObjectOnDictionary(ingredientType, SaveCategories::Ingredient, piece, true);
        container.SetIngredient(slot, piece, true);
    }
}

void IngredientBox::LoadBox(const IngredientBoxData& data) {
    // A copy, since opening and closing refresh the box's own record, which may be what was passed.
    const IngredientBoxData record = data; // NOLINT(performance-unnecessary-copy-initialization)
    ParentID = record.ParentId();
    IndexFromParent = record.IndexFromParent();
    SetIsEmpty(record.IsEmpty());
    SetIngredientsInBox(record.IngredientType(), record.Pos(), Engine::FromEuler(record.Angles()),
                        record.ElementCount(), nullptr);
    // Comes after the filling, since the search goes by the ingredient type set there.
    BoxFridge* fridge = FindFridge(ParentID);
    // If the fridge is gone or does not take the box, both numbers are cleared and the box counts
    // as standing on its own, at its recorded pose.
    if (!fridge || !fridge->PlaceBox(this)) ParentID = IndexFromParent = -1;
    if (record.IsOpen())
        Open();
    else
        Close();
}

BoxFridge* IngredientBox::FindFridge(int id) const {
    // Patties and fries are the ingredients with a fridge, each with its own kind. Any other type
    // has none, whatever id was saved.
    if (_ingredientType != ::IngredientType::Patty && _ingredientType != ::IngredientType::Fried) return nullptr;
    const auto type = _ingredientType == ::IngredientType::Patty ? FurnitureType::Fridge : FurnitureType::PotatoFridge;
    const auto* fridge = StoreManager::Instance()->Store()->GetFurnitureDictionary(type).Find(id);
    // The search gives a pointer to the stored reference, null if the id is unknown. The cast
    // gives null for furniture that is no BoxFridge.
    return fridge ? dynamic_cast<BoxFridge*>(fridge->Get()) : nullptr;
}

int IngredientBox::PieceCount() const {
    return _ingredientContainer->IngredientCount();
}

const IngredientBoxData& IngredientBox::Data() {
    const auto [position, angles] = BoxMove()->RestingPose();
    // The pieces are counted now, so the record follows what was taken out or put in.
    _data.SetData(position, angles, IsOpen(), IsEmpty(), _ingredientType, PieceCount(), ParentID, IndexFromParent);
    return _data;
}

void IngredientBox::Save() {
    // A negative id means that there is no record to write; DeleteBox checks the same.
    if (Id() >= 0) SaveManager::Instance()->SaveIngredientBox(this);
}

void IngredientBox::DeleteBox() {
    if (Id() >= 0) SaveManager::Instance()->DeleteObejct(SaveCategories::IngredientBox, this);
}

// This comes a moment after the throw, when the buttons and the focus ray may belong to the next box.
void IngredientBox::Release() {
    Object()->SetParent(nullptr);
    // Virtual, and run while the box still has its pieces and its record.
    ResetBox();
    // The pieces must go before the box does, or the next user of this pooled box would find them
    // inside.
    _ingredientContainer->InitCotainer();
    DeleteBox();
    // Last, because the pool may hand the box out again from here on.
    ObjectPoolManager::Instance()->Release(_boxKey, this);
}
