/*
 * Holds the small display and sound steps that the cards and tabs call. The setters check for a
 * null widget themselves, so views can pass optional references straight in. PurchaseButton builds
 * on them to show two separate things: whether the level is met, and whether the card is already
 * bought.
 */
#include "shop/computer/Widgets.h"

#include <fmt/format.h>

#include "core/common/Helper.h"
#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "shop/computer/Helper.h"

namespace Game::Computer {

void SetText(Engine::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetSprite(Engine::Image* image, Engine::Sprite sprite) {
    if (image) image->SetSprite(sprite);
}

void SetColor(Engine::Image* image, std::string_view hex) {
    if (image) image->SetColor(Common::Helper::GetColorFromHex(hex));
}

void SetShown(Engine::UiGroup* group, bool isShown) {
    if (group) group->SetShown(isShown);
}

std::string ConditionText(bool isMeet, std::string_view text) {
    // Puts a colour tag in front, such as "<#00FF00>", and doesn't close it, so the colour runs to
    // the end of the text.
    return fmt::format("<{}>{}", isMeet ? Helper::MEET_CONDITION_COLOR : Helper::NOT_MEET_CONDITION_COLOR, text);
}

std::string RequiredLevelText(int requiredLevel) {
    // A stored level of 0 reads "Required Store Level : 1".
    return fmt::format("Required Store Level : {}", requiredLevel + 1);
}

void PlayClick() {
    SoundManager::Instance()->PlayClickSound();
}

void PlayPurchase() {
    SoundManager::Instance()->PlayFX(SoundId::Cash_Payment);
    Engine::Haptics::Tap();
}

void PlayMenuClick() {
    if (GameManager::Instance()->IsInit()) SoundManager::Instance()->PlayFX(SoundId::Menu_Click, 0);
}

void PurchaseButton::ShowCondition(bool isMeet) const {
    // Index 0 is the look for a met condition and 1 for an unmet one, in the fonts and the sprites
    // alike.
    if (text) text->SetFont(fonts[isMeet ? 0 : 1]);
    SetSprite(image, sprites[isMeet ? 0 : 1]);
}

void PurchaseButton::ShowPurchase(bool isPurchased) const {
    // A button without a label is left wholly alone, its image included.
    if (!text) return;
    // Only the picture is switched off. The button still reports taps, so the model has to refuse
    // a second purchase.
    if (image) image->SetEnabled(!isPurchased);
    text->SetText(isPurchased ? "Owned" : "Purchase");
}

void PurchaseButton::DescribeWith(Fields& fields, std::string_view fontsField) {
    fields("_purchaseButton", button);
    fields("_purchaseText", text);
    fields("_purchaseButtonImage", image);
    fields(fontsField, fonts);
    fields("_purchaseButtonSprites", sprites);
}

} // namespace Game::Computer
