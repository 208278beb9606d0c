#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"
#include "core/data/Records.h"
#include "shop/computer/ComputerDataManager.h"

namespace Game::Computer {

/// Whatever is not a machine is listed and saved with the tables.
EComputerSaveType SaveTypeOf(const Statics::FurnitureData& data);

/// A piece of furniture that can be bought once.
class FurnitureProductModel {
public:
    const std::string ProductId;
    const Statics::FurnitureData& Data;
    const Statics::FurnitureVariantsData& VariantsData;

    FurnitureProductModel(std::string productId, const Statics::FurnitureData& data,
                          const Statics::FurnitureVariantsData& variant)
        : ProductId(std::move(productId)), Data(data), VariantsData(variant) {}

    void Load(bool isPurchased);
    /// Pays, and has the piece delivered in a box. The callback is told whether that happened.
    void Purchase(const Action<bool>& callback);
    /// Takes the price when it says yes.
    bool CanPurchase() const;

    bool IsPurchased() const { return _isPurchased; }
    /// The player's level is high enough.
    bool IsMeetCondition() const;
    /// The furniture that must come first has been bought, or is not on sale.
    bool IsMeetPurchaseCondition() const;
    auto GetRequiredFurniture() const { return static_cast<FurnitureType>(std::max(RequiredFurniture(), 0)); }

    int Id() const { return Data.id; }
    int VariantsId() const { return VariantsData.id; }
    const std::string& Name() const { return Data.name; }
    const std::string& Desc() const { return Data.desc; }
    int RequiredCategory() const { return Data.category; }
    int RequiredFurniture() const { return Data.requiredFurnitureId; }
    int RequiredLevel() const { return VariantsData.requiredStoreLevel; }
    float Price() const { return VariantsData.price; }
    auto CurrencyType() const { return static_cast<::CurrencyType>(VariantsData.currencyType); }

private:
    bool _isPurchased = false;
};

} // namespace Game::Computer
