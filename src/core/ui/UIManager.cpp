/*
 * Finds the HUD and the dimming overlay, and rebinds buttons for their current use. The overlay is
 * created along with the manager, the HUD is looked up on first demand and then remembered. Load
 * and Hide do nothing when their target is missing.
 */
#include "core/ui/UIManager.h"

#include "core/ui/hud/LeftUpUI.h"
#include "core/ui/overlay/UpdateTransparentPartShader.h"
#include "engine/input/Haptics.h"

void UIManager::OnCreate() {
    if (const auto overlay = Engine::Template::Load(DIMMED_CANVAS_PATH))
        _dimmedShader = Engine::Scene::Instantiate(overlay)->GetInChildren<UpdateTransparentPartShader>();
}

InGameUI* UIManager::InGameUI() {
    UIManager* manager = Instance();
    if (!manager) return nullptr;
    // Searches again on each call for as long as no HUD is held.
    if (!manager->_inGameUI) manager->_inGameUI = Engine::Scene::FindFirst<::InGameUI>();
    return manager->_inGameUI;
}

bool UIManager::SetActiveButton(bool enabled, Engine::Button* button) {
    if (!button) return false;
    button->Object()->SetActive(enabled);
    button->OnClick.Clear();
    return true;
}

void UIManager::EnableButton(bool enabled, Engine::Button* button, Action<> action) {
    // SetActiveButton runs first, so old listeners go even when the button is hidden or no action
    // is given.
    if (!SetActiveButton(enabled, button) || !enabled || !action) return;
    button->OnClick.Add(std::move(action));
    button->OnClick.Add(&Engine::Haptics::Tap);
}

void UIManager::Load(int day) {
    if (const ::InGameUI* hud = InGameUI(); hud && hud->LeftUpUI()) hud->LeftUpUI()->RefreshDay(day);
}

void UIManager::Hide() {
    if (const UIManager* manager = Instance(); manager && manager->_dimmedShader) manager->_dimmedShader->Hide();
}
