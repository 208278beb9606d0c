#pragma once

#include "shop/computer/Widgets.h"

namespace Game::Computer {

class FoodProductModel;

/// What the locked and the unlocked part of a recipe's card have in common.
class FoodProductPart : public Component {
public:
    void Active() { SetShown(_canvasGroup, true); }
    void InActive() { SetShown(_canvasGroup, false); }

    void Describe(Fields& fields) override;

protected:
    /// The picture, the name and the description.
    void ShowFood(const FoodProductModel& model);

    Ref<Engine::UiGroup> _canvasGroup;
    Ref<Engine::Label> _sellPriceText, _priceText;
    Action<> _purchaseAction;

private:
    Ref<Engine::Image> _image;
    Ref<Engine::Label> _nameText, _descText;
};

} // namespace Game::Computer
