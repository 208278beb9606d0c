#pragma once

#include <optional>
#include <string>

#include "core/common/Enums.h"
#include "objects/boxes/BoxData.h"

/// The saved record of an ingredient box.
class IngredientBoxData : public BoxData {
public:
    /// None for a text that is no JSON object or names no ingredient. Any other member that cannot be read counts as
    /// missing.
    static std::optional<IngredientBoxData> FromJson(std::string_view text);

    void SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, Common::Enums::IngredientType ingredientType,
                 int elementCount, int parentId, int indexFromParent);
    void SetElementCount(int count) { _elementCount = count; }
    /// The members, without the braces.
    std::string ToJson() const;
    std::string GetJson() const;
    /// The pool of a box of its ingredient.
    std::string GetKeyString() const;

    Common::Enums::IngredientType IngredientType() const { return _ingredientType; }
    int ElementCount() const { return _elementCount; }
    /// The fridge that holds the box and its slot there; -1 for none.
    int ParentId() const { return _parentId; }
    int IndexFromParent() const { return _indexFromParent; }

private:
    Common::Enums::IngredientType _ingredientType = Common::Enums::IngredientType::None;
    int _elementCount = 0;
    int _parentId = -1;
    int _indexFromParent = -1;
};
