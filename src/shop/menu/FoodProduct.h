/*
 * Holds together everything that belongs to one recipe and offers it to the menu as a single
 * object. Changes go through the controller, which updates the model and then the views; the
 * getters read straight from the model.
 */
#pragma once

#include "shop/menu/FoodProductController.h"

namespace Game::Computer {

class FoodProductView;

/// One recipe of the menu, with its card in the list and the window that the menu board opens.
class FoodProduct : public Engine::Tracked {
public:
    static constexpr const char* VIEW_PATH = "Computer/FoodProductView";
    static constexpr const char* INDIVIDUAL_VIEW_PATH = "Computer/FoodProductViewIndividual";

    FoodProduct(std::string productId, const Statics::RecipeData& data, SceneObject* parent);

    // Restores saved state without charging anything; the controller passes it to the model and
    // then refreshes the parts.
    void Load(bool isPurchased, int level) { _controller.Load(isPurchased, level); }
    void CheckMeetCondition() { _controller.CheckMeetCondition(); }
    void OpenIndividual();
    void CloseIndividual();

    bool GetIsMeetCondition() const { return _model.IsMeetCondition(); }
    bool GetIsPurchased() const { return _model.IsPurchased(); }
    const std::string& GetName() const { return _model.Name(); }
    FoodType GetFoodType() const { return _model.FoodType(); }
    // Follows the current level, and is the basic sale price until a level is loaded.
    float GetPrice() const { return _model.CurrentPrice(); }
    int GetRequiredLevel() const { return _model.RequiredLevel(); }
    const std::string& GetOpenIngredient() const { return _model.OpenIngredient(); }

private:
    // Declared first because the controller keeps a reference to it, and its ProductId names both
    // views.
    FoodProductModel _model;
    Ref<FoodProductView> _view;
    Ref<FoodProductView> _viewIndividual;
    Ref<LockFoodProductView> _lockView, _lockViewIndividual;
    Ref<UnlockFoodProductView> _unlockView, _unlockViewIndividual;
    // Must stay last: members are built in declaration order, and this one receives the model and
    // the four parts above.
    FoodProductController _controller;
};

} // namespace Game::Computer
