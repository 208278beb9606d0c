#pragma once

// Small steps that the shop's views share. A widget that a template leaves out is skipped.

#include <array>
#include <string>

#include "core/Types.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/Font.h"

namespace Engine {
class Button;
class Image;
class Label;
class Toggle;
class UiGroup;
class UiRect;
} // namespace Engine

namespace Game::Computer {

void SetText(Engine::Label* label, std::string text);
void SetSprite(Engine::Image* image, Engine::Sprite sprite);
void SetColor(Engine::Image* image, std::string_view hex);
void SetShown(Engine::UiGroup* group, bool isShown);

/// A line that is green when its condition is met and red when not.
std::string ConditionText(bool isMeet, std::string_view text);
/// Levels are stored from 0 and shown from 1.
std::string RequiredLevelText(int requiredLevel);

void PlayClick();
/// The till's ring and a haptic tap.
void PlayPurchase();
/// Silent during start-up, when every card is opened.
void PlayMenuClick();

/// The view on a fresh copy of a template, which gets that name; null when there is no such template.
template <class View>
View* CreateView(std::string_view path, SceneObject* parent, std::string name) {
    const auto source = Engine::Template::Load(path);
    if (!source) return nullptr;
    SceneObject* object = Engine::Scene::Instantiate(source, parent);
    object->SetName(std::move(name));
    return object->Get<View>();
}

/// The button of a card that is bought once. Fonts and sprites are for a level that is met, then for one that is not.
struct PurchaseButton {
    Ref<Engine::Button> button;
    Ref<Engine::Label> text;
    Ref<Engine::Image> image;
    std::array<Engine::Font, 2> fonts;
    std::array<Engine::Sprite, 2> sprites;

    void ShowCondition(bool isMeet) const;
    void ShowPurchase(bool isPurchased) const;
    /// Only the name of the fonts' field differs from card to card.
    void DescribeWith(Fields& fields, std::string_view fontsField);
};

} // namespace Game::Computer
