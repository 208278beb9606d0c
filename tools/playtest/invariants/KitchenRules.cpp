/*
 * Compares three accounts of the kitchen: the objects in the scene, the JSON records in the
 * settings, and the store's counters. For stands and boxes, the slots are checked first, then the
 * saved record is read back by a key built from type and id and compared field by field. Foods are
 * tallied per type over the shelves and held against the store. Nothing here keeps state or waits,
 * so a mismatch is reported the first time it is seen.
 */
#include <fmt/format.h>

#include "engine/storage/Settings.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/fridges/BoxFridge.h"
#include "playtest/invariants/Rules.h"
#include "playtest/skills/Restaurant.h"
#include "playtest/skills/Stocking.h"

namespace Playtest::Rules {
namespace {

/// Those that are flying in count too.
void CountFoods(const FoodStorage& storage, std::vector<int>& counts) {
    // Adds to the tally instead of resetting it, so one vector can sum several storages. It must
    // have an entry for each food type, since the type's number is the index.
    for (const auto* foods : {&storage.Foods(), &storage.IncomingFoods()})
        for (const Food* food : *foods) ++counts[static_cast<int>(food->Type())];
}

// `lent` is how many pieces are out of their slots but still belong to the container. A count of 5
// with 4 slots occupied and 1 lent agrees; with none lent it is broken.
void CheckSlots(Invariants& invariants, const IngredientContainer& container, int lent) {
    if (container.IngredientCount() != container.OccupiedCount() + lent)
        invariants.Broken(fmt::format("{} counts {} but holds {} and has lent {}", container.Object()->Path(),
                                      container.IngredientCount(), container.OccupiedCount(), lent));
    // Empty slots are null and skipped. A piece must hang on the anchor of its own slot, so one on
    // the neighbour's anchor is reported although the numbers agree.
    for (int slot = 0; slot < std::ssize(container.Ingredients()); ++slot)
        if (const Ingredient* ingredient = container.Ingredients()[slot])
            if (!ingredient->Object()->IsSwitchedOn() || ingredient->Object()->Parent() != container.GetAnchor(slot))
                invariants.Broken(
                    fmt::format("what slot {} of {} holds is elsewhere", slot, container.Object()->Path()));
}

void CheckStand(Invariants& invariants, const CookingStand& stand) {
    std::vector<int> counts, burgers(static_cast<int>(FoodType::Total));
    for (const CookingStandContainer* container : stand.IngredientContainers()) {
        CheckSlots(invariants, *container, stand.LentCount(container));
        // The record is compared as a whole vector, so the order of the containers matters. The
        // count includes lent pieces, and lending one therefore does not make the stand differ
        // from its record.
        counts.push_back(container->IngredientCount());
    }
    // Types without a burger keep their zero, so the record must list those as well to be equal.
    CountFoods(*stand.BurgerWarmer(), burgers);

    const auto key = fmt::format("Furniture_{}_{}", static_cast<int>(stand.Type()), stand.Id());
    const auto saved = StorableFurnitureData::FromJson(Engine::Settings::GetString(key));
    if (!saved || saved->IngredientSubCounts != counts || saved->FoodCounts != burgers)
        invariants.Broken(fmt::format("the stand holds [{}] and the burgers [{}], but its record is {}",
                                      fmt::join(counts, ","), fmt::join(burgers, ","),
                                      Engine::Settings::GetString(key)));

    // Only burgers that have arrived are measured. Those still flying in are counted above, but
    // may rightly be further away than this.
    constexpr float WarmerReach = 0.5f;
    const Vec3 warmer = stand.BurgerWarmer()->Transform()->Position();
    for (const Food* burger : stand.BurgerWarmer()->Foods())
        if (glm::distance(burger->Object()->Position(), warmer) > WarmerReach)
            invariants.Broken(burger->Object()->Name() + " has fallen out of the warmer");
}

} // namespace

void StandsMatchTheirRecords(Invariants& invariants) {
    // The cast to a reference throws if something other than a cooking stand is filed under this
    // type.
    for (const auto& [id, piece] : TheStore().GetFurnitureDictionary(FurnitureType::CookingStand))
        if (piece->StandsInRestaurant()) CheckStand(invariants, dynamic_cast<const CookingStand&>(*piece));
}

void BoxesMatchTheirRecords(Invariants& invariants) {
    for (const IngredientBox* box : IngredientBoxes()) {
        // A box lends nothing, so its count must equal its occupied slots.
        CheckSlots(invariants, *box->IngredientContainer(), 0);
        const auto key = fmt::format("IngredientBox_{}_{}", static_cast<int>(box->Type()), box->Id());
        const auto saved = IngredientBoxData::FromJson(Engine::Settings::GetString(key));
        // The test for a missing record comes first because the others read from it.
        if (!saved || saved->IngredientType() != box->IngredientType() || saved->ElementCount() != box->PieceCount() ||
            saved->ParentId() != box->ParentID || saved->IndexFromParent() != box->IndexFromParent)
            invariants.Broken(fmt::format("{} with {} pieces differs from its record {}", box->Object()->Path(),
                                          box->PieceCount(), Engine::Settings::GetString(key)));

        const auto* fridge = box->Object()->GetInParents<BoxFridge>();
        // Inside a fridge, the box must name that fridge's id, and the slot it names must hold
        // this very box. Outside, its parent id must be negative: a loose box that still names
        // fridge 3 is reported.
        if (fridge ? box->ParentID != fridge->Id() || fridge->Boxes().at(box->IndexFromParent) != box
                   : box->ParentID >= 0)
            invariants.Broken(box->Object()->Path() + " is not in the fridge slot that it names");
    }
}

// Tallies the foods of all storages in the scene, then wants the same number from the store's
// counter and from its registry. With 3 on the shelves, 3 counted and 2 registered, the type is
// reported.
void FoodCountsMatchTheShelves(Invariants& invariants) {
    std::vector<int> shelved(static_cast<int>(FoodType::Total));
    for (const FoodStorage* storage : Engine::Scene::FindAll<FoodStorage>()) CountFoods(*storage, shelved);
    for (int i = 0; i < std::ssize(shelved); ++i) {
        const auto type = static_cast<FoodType>(i);
        const int counted = TheStore().FoodAmountDict[type], registered = TheStore().FoodTypeDict[type].Count();
        if (counted != shelved[i] || registered != shelved[i])
            invariants.Broken(fmt::format("the shelves hold {} of {}, but the store counts {} and has {} registered",
                                          shelved[i], Engine::EnumName(type), counted, registered));
    }
}

} // namespace Playtest::Rules
