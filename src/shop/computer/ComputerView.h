/*
 * Declares the screen component that holds the tab toggles, their backgrounds and the panels, and
 * hands those panels out to the code that builds the computer around them.
 */
#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/computer/Widgets.h"

class SpriteStorage;

namespace Game::Computer {

class CartView;
class ManageView;
class PosView;
class StoreView;

/// The computer's screen: the three tabs, the close button and the panels between them.
class ComputerView : public Component {
public:
    void Init(Action<EComputeMenuType> changeAction, const Action<>& closeAction);
    void Open(EComputeMenuType type);
    void Close();
    bool IsOpened() const { return _isOpened; }
    void AddCloseAction(bool isAdd, const Action<>& action);

    void OnChangeAction(EComputeMenuType type);
    void OnValueChanged(Engine::Toggle* toggle);
    void OnButtonEvent(Engine::Button* button);

    // The method has the same name as the type, so inside the class the type needs its leading
    // "::".
    const ::SpriteStorage* SpriteStorage() const { return _spriteStorage; }
    // This getter and the next three hide the view classes' names in the same way, hence the
    // "Computer::" in front of each type.
    Computer::StoreView* StoreView() const { return _storeView; }
    Computer::ManageView* ManageView() const { return _manageView; }
    Computer::PosView* PosView() const { return _posView; }
    Computer::CartView* CartView() const { return _cartView; }

    void Describe(Fields& fields) override;

private:
    const ::SpriteStorage* _spriteStorage = nullptr;
    Ref<Engine::Toggle> _storeToggle, _manageToggle, _menuToggle;
    Ref<Engine::Image> _storeBG, _manageBG, _menuBG;
    Ref<Engine::Button> _close;
    Ref<Computer::StoreView> _storeView;
    Ref<Computer::ManageView> _manageView;
    Ref<Computer::PosView> _posView;
    Ref<Computer::CartView> _cartView;
    // One receiver, replaced by each Init, whereas the close event below takes several listeners.
    Action<EComputeMenuType> _changeAction;
    Event<> _closeAction;
    bool _isOpened = false;
};

} // namespace Game::Computer
