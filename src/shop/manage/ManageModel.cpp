/*
 * Builds one card per furniture variant and later restores which of them are bought. The
 * constructor runs the static pass, which creates the cards and subscribes them to level changes
 * and furniture purchases. Load then walks the same table and finds each card again by its list
 * and product id, so both passes must skip the same variants and derive the id the same way.
 */
#include "shop/manage/ManageModel.h"

#include <fmt/format.h>

#include "core/data/DataBase.h"
#include "engine/base/Error.h"
#include "engine/base/Static.h"
#include "shop/computer/ComputerCommand.h"
#include "shop/computer/Helper.h"

using Statics::DataBase;
using Statics::FurnitureData;
using Statics::FurnitureVariantsData;

namespace Game::Computer {

ManageModel::FirstCards& ManageModel::Furniture() {
    return Engine::Static<FirstCards>();
}

// The save type decides the list here and the save slot in LoadFurnitureData, so a card and its
// saved state stay paired.
ManageModel::Products& ManageModel::ListOf(const FurnitureData& data) {
    return SaveTypeOf(data) == EComputerSaveType::Machine ? _machines : _tables;
}

void ManageModel::LoadStaticData(SceneObject* machineParent, SceneObject* tableParent) {
    for (const int id : DataBase::GetIds<FurnitureVariantsData>()) {
        const FurnitureVariantsData& variant = *DataBase::Get<FurnitureVariantsData>(id);
        const auto* data = DataBase::Get<FurnitureData>(variant.furnitureId);
        // Without its furniture record a variant has neither a product id nor a list, so it gets
        // no card.
        if (!data) {
            Engine::Warn(
                fmt::format("furniture variant {} is of type {}, which FurnitureData lacks", id, variant.furnitureId));
            continue;
        }
        const std::string productId = Helper::GetProductId(*data, variant);
        Products& list = ListOf(*data);
        auto& product = list[productId];
        // Product ids must be unique within a list, since a repeat would replace the earlier card.
        // Comparing addresses tells which list was chosen, and with it the parent.
        product = std::make_unique<FurnitureProduct>(productId, *data, variant,
                                                     &list == &_machines ? machineParent : tableParent);

        // Buying one piece can fulfil another card's requirement, so each card rechecks after any
        // furniture purchase as well as after a level change.
        const Action<> recheck{product.get(), &FurnitureProduct::CheckMeetCondition};
        Helper::OnLevelChange(recheck);
        ComputerCommand::FurniturePurchaseEvent().Add(recheck);
        // Only an empty entry is filled: if variants 4 and 5 share a furniture type and 4 comes
        // first, 4 stays the reference card.
        if (auto& first = Furniture()[static_cast<FurnitureType>(data->id)]; !first) first = product.get();
    }
}

void ManageModel::LoadFurnitureData() {
    for (const int id : DataBase::GetIds<FurnitureVariantsData>()) {
        const FurnitureVariantsData& variant = *DataBase::Get<FurnitureVariantsData>(id);
        const auto* data = DataBase::Get<FurnitureData>(variant.furnitureId);
        // LoadStaticData has already warned about this variant and made no card for it; going on
        // would look up a card that does not exist.
        if (!data) continue;
        // The save is keyed by variant id, not furniture id. A variant marked as completed in the
        // table counts as bought even with nothing saved.
        const bool isPurchased =
            ComputerDataManager::Load<bool>(SaveTypeOf(*data), id) || variant.purchaseCompleted == 1;
        ListOf(*data)[Helper::GetProductId(*data, variant)]->Load(isPurchased);
    }
}

} // namespace Game::Computer
