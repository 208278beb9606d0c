#pragma once

#include "objects/boxes/Box.h"
#include "objects/boxes/IngredientBoxData.h"

class BoxFridge;
class IngredientContainer;

/// A box with the pieces of one ingredient in it, which the player unpacks into a station or keeps in a fridge.
class IngredientBox : public Box {
public:
    Common::Enums::IngredientCategoryType IngredientCategoryType = Common::Enums::IngredientCategoryType::Sub;

    void Describe(Fields& fields) override;
    void Release() override;
    void Save() override;
    void DeleteBox() override;

    /// Registers, fills and saves a box that is being delivered. An amount of 0 or less fills it to the top.
    void InitPoolObject(Common::Enums::BoxType boxType, Common::Enums::IngredientType ingredientType, Vec3 position,
                        Quat rotation, int amount, const std::vector<int>* values, bool makeNavArrow);
    /// With `values`, only the slots whose entry is above 0 are filled.
    void SetIngredientsInBox(Common::Enums::IngredientType ingredientType, Vec3 position, Quat rotation, int amount,
                             const std::vector<int>* values);
    void LoadBox(const IngredientBoxData& data);

    Common::Enums::IngredientType IngredientType() const { return _ingredientType; }
    ::IngredientContainer* IngredientContainer() const { return _ingredientContainer; }
    int PieceCount() const;
    /// Refreshed at every call.
    const IngredientBoxData& Data();
    void SetData(const IngredientBoxData& data) { _data = data; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeCount();
    BoxFridge* FindFridge(int id) const;

    Common::Enums::IngredientType _ingredientType = Common::Enums::IngredientType::None;
    Ref<::IngredientContainer> _ingredientContainer;
    IngredientBoxData _data;
    std::string _boxKey;
};
