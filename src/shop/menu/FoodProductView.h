#pragma once

#include "shop/computer/Widgets.h"

namespace Game::Computer {

class LockFoodProductView;
class UnlockFoodProductView;

/// A recipe's card or its window: one part for before the recipe is bought, and one for after.
class FoodProductView : public Component {
public:
    void Open();
    void Close();

    Computer::UnlockFoodProductView* UnlockFoodProductView() const { return _unlockView; }
    Computer::LockFoodProductView* LockFoodProductView() const { return _lockView; }

    void Describe(Fields& fields) override;

private:
    Ref<Computer::UnlockFoodProductView> _unlockView;
    Ref<Computer::LockFoodProductView> _lockView;
    Ref<Engine::UiGroup> _group;
};

} // namespace Game::Computer
