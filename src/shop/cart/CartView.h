#pragma once

#include "shop/computer/Widgets.h"

namespace Game::Computer {

/// The cart's panel: its rows, the total, and the buy and clear buttons.
class CartView : public Component {
public:
    static constexpr float ROW_HEIGHT = 45;

    void Init(Action<> openAction, Action<> buyAction, Action<> clearAction, Action<> closeAction);
    void RefreshContentsHeight(int lineCount);
    void RefreshTotalPrice(float value);
    void OnButtonEvent(Engine::Button* button);
    SceneObject* ProductParent() const;

    // The panel comes and goes with the ingredient tab, and shows no count of boxes.
    void Open() {}
    void Close() {}
    void RefreshAmount(int /*amount*/) {}

    void Describe(Fields& fields) override;

private:
    Ref<Engine::UiRect> _productParent;
    Ref<Engine::Button> _buyButton, _clearButton;
    Ref<Engine::Label> _totalPriceText;
    Action<> _openAction, _buyAction, _clearAction, _closeAction;
};

} // namespace Game::Computer
