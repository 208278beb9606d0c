/*
 * Draws one food entry as locked, for sale or bought, and reports taps and focus through the two
 * actions given to Init. Refresh sets the picture and name, then the price, then the lock state;
 * the last two can also be redone on their own. Both end in ShowButton, which picks the sprite,
 * font and text for one state. Init comes first, since it stores the actions and finds the
 * rectangle that ShowOffer moves.
 */
#include "shop/board/MenuBoardView.h"

#include "core/common/JsonHelper.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "player/interaction/InteractableSprite.h"
#include "shop/computer/Helper.h"

using namespace Game::Computer;

namespace {

// The name steps down when the price line under it has nothing to say.
const Vec2 BOUGHT_NAME_POSITION{70, -12};
const Vec2 UNBOUGHT_NAME_POSITION{70, -2};

/// Breaks before "Burger" or, for any other food, at the spaces.
std::string BreakLines(std::string name) {
    constexpr std::string_view WORD = "Burger";
    size_t at = name.find(WORD);
    if (at == std::string::npos) std::ranges::replace(name, ' ', '\n');
    // The search resumes past the word just moved, or it would find the same one for ever: in
    // "Cheese Burger" the break goes in at 7, the word moves to 8, and the search goes on at 14.
    for (; at != std::string::npos; at = name.find(WORD, at + 1 + WORD.size())) name.insert(at, 1, '\n');
    return name;
}

std::string PriceText(float price) {
    return "Price : $" + Common::Helper::FloatToText(price);
}

} // namespace

void MenuBoardView::Init(Action<> downAction, Action<bool> focusAction) {
    _downAction = std::move(downAction);
    _focusAction = std::move(focusAction);
    if (_name) _nameTransform = _name->Get<Engine::UiRect>();
    if (!_button) return;
    _button->DownEvent.Add(this, &MenuBoardView::OnButtonDown);
    _button->FocusEvent.Add(this, &MenuBoardView::OnFocus);
}

void MenuBoardView::Refresh(FoodType type, bool isMeet, bool isPurchased, float price, const std::string& name,
                            int requiredLevel) {
    SetSprite(_thumbnail, Helper::GetSprite(type));
    SetText(_name, BreakLines(name));
    RefreshPrice(isPurchased, price);
    // Runs last because RefreshPrice shows the offer without looking at the lock; a locked food
    // must end with its level on the button.
    RefreshMeetCondition(isMeet, isPurchased, requiredLevel, price);
}

void MenuBoardView::RefreshPrice(bool isPurchased, float price) {
    ShowOffer(isPurchased, price);
    // ShowOffer only blanks the price line, so the price of an unbought food is written here.
    if (_buttonText && !isPurchased) SetText(_price, PriceText(price));
}

void MenuBoardView::RefreshMeetCondition(bool isMeet, bool isPurchased, int requiredLevel, float price) {
    // Without its collider, a locked entry can be neither focused nor tapped.
    if (_buttonCollider) _buttonCollider->SetEnabled(isMeet);
    if (_lockBG) _lockBG->SetActive(!isMeet);
    if (isMeet)
        ShowOffer(isPurchased, price);
    else
        ShowButton(Locked, RequiredLevelText(requiredLevel));
}

void MenuBoardView::ShowOffer(bool isPurchased, float price) {
    ShowButton(isPurchased ? Bought : ForSale, isPurchased ? PriceText(price) : "Purchase");
    // A face without a button label keeps its name position and price line.
    if (!_buttonText) return;
    if (_nameTransform)
        _nameTransform->SetAnchoredPosition(isPurchased ? BOUGHT_NAME_POSITION : UNBOUGHT_NAME_POSITION);
    if (isPurchased) SetText(_price, "");
}

void MenuBoardView::ShowButton(State state, std::string text) {
    SetSprite(_buttonImage, _buttonSprites[state]);
    SetText(_buttonText, std::move(text));
    if (_buttonText) _buttonText->SetFont(_textFontAssets[state]);
}

void MenuBoardView::OnFocus(bool isFocused) {
    if (!_enableObject) return;
    OnFocusFromOther(isFocused);
    _focusAction(isFocused);
}

// Changes the highlight alone and does not run _focusAction, so focus can be mirrored here without
// being reported back.
void MenuBoardView::OnFocusFromOther(bool isFocused) {
    if (_enableObject) _enableObject->SetAlpha(isFocused ? 1 : 0);
}

void MenuBoardView::Describe(Fields& fields) {
    fields("_enableObject", _enableObject);
    fields("_textFontAssets", _textFontAssets);
    fields("_buttonSprites", _buttonSprites);
    fields("_lockBG", _lockBG);
    fields("_thumbnail", _thumbnail);
    fields("_name", _name);
    fields("_price", _price);
    fields("_buttonText", _buttonText);
    fields("_button", _button);
    fields("_buttonImage", _buttonImage);
    fields("_buttonCollider", _buttonCollider);
}
