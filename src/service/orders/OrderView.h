#pragma once

#include "engine/tween/Tween.h"
#include "service/orders/Order.h"

namespace Engine {
class Image;
class UiGroup;
class UiRect;
} // namespace Engine
class Food;
class OrderManagerController;
class PickupDesk;
class Tray;

/// One ticket. It lights up when its order can be served, and a tap on it serves the order.
class OrderView : public Component {
public:
    Event<OrderView*> OnCallCustomer;

    void Describe(Fields& fields) override;

    /// Slides to the slot; the first time it also takes on the order.
    void Appear(int index, bool isFirstTime, OrderPtr order);
    void DisappearSequence();
    /// Hides it and forgets its order.
    void Init();
    void SetCanvasGroup(bool enabled);
    void SetFoodImage(FoodType type, int index);
    void SetRecipe(FoodCategoryType foodCategoryType, const std::vector<IngredientType>& ingredientTypes);
    /// Lights it if the restaurant holds its order.
    void RefreshHighlight();

    void CallCustomer();
    /// Moves the order's foods to a free desk tray and calls the customer; false if it cannot.
    bool FindEmptyTrayAndPickupDesk(Customer* customer);

    /// Shown, lit and taking taps.
    bool IsEnabled() const;
    const OrderPtr& Order() const { return _order; }
    ::PickupDesk* PickupDesk() const { return _pickupDesk; }
    ::OrderManagerController* OrderManagerController() const { return _controller; }
    void SetOrderManagerController(::OrderManagerController* controller);

protected:
    void OnCreate() override;

private:
    static constexpr float EXIST_RECIPE_POSITION = 0;
    static constexpr float NOT_EXIST_RECIPE_POSITION = 20;

    Engine::Tween SlideTo(Vec2 position, float duration);
    void ShowFoods();
    void GatherFoods(Tray& tray);
    void TakeFoodsOffShelves(bool isTable);

    Ref<::OrderManagerController> _controller;
    Ref<Engine::UiRect> _foodsTransform;
    std::vector<Ref<Engine::Image>> _foodImages;
    Ref<SceneObject> _recipeObject;
    std::vector<Ref<Engine::Image>> _ingredientImages;
    Ref<Engine::UiGroup> _enableObjectCanvasGroup;
    float _upDuration = 0.6f, _downDuration = 0.1f, _appearDuration = 0.6f;
    float _downDistance = 20, _upDistance = 100, _rightDistance = 30;
    Engine::Ease _easeType = Engine::Ease::InOutQuad;

    OrderPtr _order;
    Ref<::PickupDesk> _pickupDesk;
    Ref<Engine::UiRect> _rectTransform;
    Ref<Engine::UiGroup> _canvasGroup;
    std::vector<Ref<Food>> _foodsToRemove;
};
