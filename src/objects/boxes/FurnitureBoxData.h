#pragma once

#include <optional>
#include <string>

#include "core/common/Enums.h"
#include "objects/boxes/BoxData.h"

/// The saved record of a furniture box.
class FurnitureBoxData : public BoxData {
public:
    /// None for a text that is no JSON object or names no furniture. Any other member that cannot be read counts as
    /// missing.
    static std::optional<FurnitureBoxData> FromJson(std::string_view text);

    void SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, Common::Enums::FurnitureType furnitureType);
    /// The members, without the braces.
    std::string ToJson() const;
    std::string GetJson() const;

    Common::Enums::FurnitureType FurnitureType() const { return _furnitureType; }

private:
    Common::Enums::FurnitureType _furnitureType = Common::Enums::FurnitureType::None;
};
