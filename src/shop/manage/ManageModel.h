#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/manage/FurnitureProduct.h"

namespace Game::Computer {

/// The furniture cards, one for each variant, in a list of machines and a list of tables.
class ManageModel {
public:
    using FirstCards = OrderedMap<FurnitureType, Ref<FurnitureProduct>>;

    EManageMenuType ManageMenuType = EManageMenuType::Machine;

    ManageModel(SceneObject* /*recipeParent*/, SceneObject* machineParent, SceneObject* tableParent,
                SceneObject* /*serviceParent*/) {
        LoadStaticData(machineParent, tableParent);
    }

    void Load() { LoadFurnitureData(); }
    void LoadFurnitureData();

    /// Each furniture type's first card in table order: the one that a required earlier purchase refers to.
    static FirstCards& Furniture();

private:
    using Products = OrderedMap<std::string, std::unique_ptr<FurnitureProduct>>;

    void LoadStaticData(SceneObject* machineParent, SceneObject* tableParent);
    Products& ListOf(const Statics::FurnitureData& data);

    Products _machines;
    Products _tables;
};

} // namespace Game::Computer
