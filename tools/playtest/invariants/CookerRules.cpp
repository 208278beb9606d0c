/*
 * Compares the grills, fryers and dispensers that stand in the restaurant with their saved
 * records, and their buttons with what they can do. Contents rebuilds a record from the objects in
 * the station, and CheckStation sets its JSON against the stored text. Differences are reported at
 * once with no time allowed, so a station must have saved a change by the next look.
 */
#include <fmt/format.h>

#include "core/save/SavedType.h"
#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/station/CookTimer.h"
#include "kitchen/station/CookerContainer.h"
#include "playtest/invariants/Rules.h"
#include "playtest/skills/Restaurant.h"

namespace Playtest::Rules {
namespace {

/// The record that the station should have, from the objects in it.
StorableFurnitureData Contents(StockedStation& station) {
    // One zero for each food. The records are compared as text, so even the foods that a station
    // never holds need their entry.
    StorableFurnitureData held{.FoodCounts = std::vector<int>(static_cast<int>(FoodType::Total))};
    for (const IngredientContainer* container : station.Containers())
        held.IngredientSubCounts.push_back(container->OccupiedCount());
    if (const auto* fryer = dynamic_cast<PotatoFryer*>(&station)) {
        held.IngredientMainCounts = {fryer->Warmer()->GetPotatoAmount()};
        held.FoodCounts[static_cast<int>(FoodType::FrenchFries)] = fryer->Warmer()->Shelf()->Count();
    }
    if (const auto* dispenser = dynamic_cast<DrinkDispenser*>(&station)) {
        for (const DrinkDispenserButton* button : dispenser->Buttons()) {
            // A drink counts from the moment it starts to pour: 2 on the shelf and 1 pouring make
            // 3. The sum allows for several buttons with the same drink.
            held.FoodCounts[static_cast<int>(button->Type())] += button->Shelf()->Count() + button->IsPouring();
        }
    }
    return held;
}

bool ButtonsAreTrue(const StockedStation& station) {
    if (const auto* cooker = dynamic_cast<const Cooker*>(&station)) {
        for (int i = 0; const CookerContainer* container = cooker->ContainerAt(i); ++i)
            if (container->Timer()->Button().ShowsReady() != container->Timer()->CanButtonCook()) return false;
        return true;
    }
    // The cast relies on the list in CookersMatchTheirRecords, where whatever is not a cooker is a
    // dispenser. A further type there needs a branch of its own here.
    return std::ranges::all_of(
        static_cast<const DrinkDispenser&>(station).Buttons(),
        [](const DrinkDispenserButton* button) { return button->Button().ShowsReady() == button->CanPour(); });
}

void CheckStation(Invariants& invariants, StockedStation& station) {
    const std::string name = fmt::format("{} {}", Engine::EnumName(station.Type()), station.Id());
    const std::string stored = SavedType(station.Type()).Read(station.Id());
    const auto record = StorableFurnitureData::FromJson(stored);

    StorableFurnitureData held = Contents(station);
    // The parent cannot be told from the contents, so it is copied from the record and never
    // causes a difference by itself.
    held.ParentId = record ? record->ParentId : -1;
    if (stored != held.ToJson())
        invariants.Broken(fmt::format("{} holds {} but has saved {}", name, held.ToJson(), stored));
    if (!ButtonsAreTrue(station)) invariants.Broken(fmt::format("a button of {} has the wrong colour", name));
}

} // namespace

void CookersMatchTheirRecords(Invariants& invariants) {
    for (FurnitureType type : {FurnitureType::Grill, FurnitureType::PotatoFryer, FurnitureType::DrinkDispenser}) {
        for (const auto& [id, piece] : TheStore().GetFurnitureDictionary(type)) {
            if (piece && piece->StandsInRestaurant()) CheckStation(invariants, static_cast<StockedStation&>(*piece));
        }
    }
}

} // namespace Playtest::Rules
