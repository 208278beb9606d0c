#pragma once

#include "core/common/Enums.h"
#include "core/game/Singleton.h"

class FurnitureArea;

/// The areas of one furniture type, in the order of their ids.
struct CollectedFurnitureArea {
    void Describe(Fields& fields);

    Common::Enums::FurnitureType _type = Common::Enums::FurnitureType::None;
    std::vector<Ref<FurnitureArea>> _areaList;
};

/// Finds the scene's furniture areas, and lights up the free ones while a piece is carried.
class AreaManager : public Singleton<AreaManager> {
public:
    void Describe(Fields& fields) override;

    const std::vector<Ref<FurnitureArea>>& AreasOf(Common::Enums::FurnitureType type) const;
    /// Null for an index that names no area.
    FurnitureArea* GetFurnitureArea(Common::Enums::FurnitureType type, int index) const;
    /// Null when all are taken.
    FurnitureArea* GetEmptyArea(Common::Enums::FurnitureType type) const;

    void EnableTypeEffect(Common::Enums::FurnitureType type);
    void DisableTypeEffects(Common::Enums::FurnitureType type);

private:
    std::vector<CollectedFurnitureArea> _furnitureAreas;
};
