#pragma once

#include <optional>
#include <string>

#include "core/Types.h"
#include "core/common/Enums.h"

/// The saved record of a furniture box.
class FurnitureBoxData {
public:
    /// None for a text that is no such record.
    static std::optional<FurnitureBoxData> FromJson(std::string_view text);

    /// The pose is rounded to two decimals.
    void SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, Common::Enums::FurnitureType furnitureType);
    /// The members, without the braces.
    std::string ToJson() const;
    std::string GetJson() const;

    Vec3 Pos() const { return _pos; }
    Vec3 Angles() const { return _angles; }
    bool IsOpen() const { return _isOpen; }
    bool IsEmpty() const { return _isEmpty; }
    Common::Enums::FurnitureType FurnitureType() const { return _furnitureType; }

private:
    Vec3 _pos;
    Vec3 _angles;
    bool _isOpen = false;
    bool _isEmpty = false;
    Common::Enums::FurnitureType _furnitureType = Common::Enums::FurnitureType::None;
};
