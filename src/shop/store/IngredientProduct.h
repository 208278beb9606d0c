#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"
#include "core/data/Records.h"

namespace Game::Computer {

class IngredientProductView;

/// An ingredient on sale, and how many boxes of it are chosen on its card.
struct IngredientProductModel {
    static constexpr int CHANGE_AMOUNT = 1;

    std::string ProductId;
    const Statics::IngredientData& Data;
    int Amount = 1;
    /// A bought recipe has opened it.
    bool IsMeetCondition = false;

    int Id() const { return Data.id; }
    const std::string& Name() const { return Data.name; }
    float Price() const { return Data.price; }
    int RequiredRecipeID() const { return Data.requiredRecipeID; }
    int PieceCount() const { return Data.pieceCount; }
    int StorageFurnitureId() const { return Data.storageFurnitureId; }
    auto CurrencyType() const { return static_cast<::CurrencyType>(Data.currencyType); }
};

/// Answers the buttons of an ingredient's card.
class IngredientProductController : public Engine::Tracked {
public:
    IngredientProductController(IngredientProductModel& model, IngredientProductView* view);

    /// Never below one box.
    void ChangeAmount(bool isAdd);
    void AddToCart();
    void MeetCondition();

private:
    IngredientProductModel& _model;
    Ref<IngredientProductView> _view;
};

/// One card of the ingredient store.
class IngredientProduct {
public:
    static constexpr const char* VIEW_PATH = "Computer/IngredientProductView";

    IngredientProduct(std::string productId, const Statics::IngredientData& data, SceneObject* parent);

    void MeetCondition() { _controller.MeetCondition(); }

private:
    IngredientProductModel _model;
    Ref<IngredientProductView> _view;
    IngredientProductController _controller;
};

} // namespace Game::Computer
