#pragma once

#include "core/common/Enums.h"
#include "shop/computer/Widgets.h"

class InteractableSprite;
namespace Engine {
class BoxCollider;
}

/// One face of a menu board entry: the food, and its price, an offer to buy it, or the level that it needs.
class MenuBoardView : public Component {
public:
    void Init(Action<> downAction, Action<bool> focusAction);
    void Refresh(FoodType type, bool isMeet, bool isPurchased, float price, const std::string& name, int requiredLevel);
    void RefreshPrice(bool isPurchased, float price);
    void RefreshMeetCondition(bool isMeet, bool isPurchased, int requiredLevel, float price);
    void OnFocus(bool isFocused);
    void OnFocusFromOther(bool isFocused);
    void OnButtonDown() { _downAction(); }

    InteractableSprite* Button() const { return _button; }

    void Describe(Fields& fields) override;

private:
    /// The order of the fonts and the sprites.
    enum State { Locked, ForSale, Bought };

    void ShowOffer(bool isPurchased, float price);
    void ShowButton(State state, std::string text);

    Ref<Engine::UiGroup> _enableObject;
    std::array<Engine::Font, 3> _textFontAssets;
    std::array<Engine::Sprite, 3> _buttonSprites;
    Ref<SceneObject> _lockBG;
    Ref<Engine::Image> _thumbnail, _buttonImage;
    Ref<Engine::Label> _name, _price, _buttonText;
    Ref<Engine::UiRect> _nameTransform;
    Ref<InteractableSprite> _button;
    Ref<Engine::BoxCollider> _buttonCollider;
    Action<> _downAction;
    Action<bool> _focusAction;
};
