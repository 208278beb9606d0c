#pragma once

#include <optional>
#include <string>

#include "core/Types.h"
#include "core/common/Enums.h"

/// The saved record of an ingredient box.
class IngredientBoxData {
public:
    /// None for a text that is no such record.
    static std::optional<IngredientBoxData> FromJson(std::string_view text);

    /// The pose is rounded to two decimals.
    void SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, Common::Enums::IngredientType ingredientType,
                 int elementCount, int parentId, int indexFromParent);
    void SetElementCount(int count) { _elementCount = count; }
    /// The members, without the braces.
    std::string ToJson() const;
    std::string GetJson() const;
    /// The pool of a box of its ingredient.
    std::string GetKeyString() const;

    Vec3 Pos() const { return _pos; }
    Vec3 Angles() const { return _angles; }
    bool IsOpen() const { return _isOpen; }
    bool IsEmpty() const { return _isEmpty; }
    Common::Enums::IngredientType IngredientType() const { return _ingredientType; }
    int ElementCount() const { return _elementCount; }
    /// The fridge that holds the box and its slot there; -1 for none.
    int ParentId() const { return _parentId; }
    int IndexFromParent() const { return _indexFromParent; }

private:
    Vec3 _pos;
    Vec3 _angles;
    bool _isOpen = false;
    bool _isEmpty = false;
    Common::Enums::IngredientType _ingredientType = Common::Enums::IngredientType::None;
    int _elementCount = 0;
    int _parentId = -1;
    int _indexFromParent = -1;
};
