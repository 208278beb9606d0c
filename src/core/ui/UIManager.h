#pragma once

#include "core/game/Singleton.h"
#include "core/ui/InGameUI.h"

class UpdateTransparentPartShader;

/// Owns the HUD and the focus overlay, and binds the context buttons for everything that the player can use.
class UIManager : public Singleton<UIManager> {
public:
    static constexpr std::string_view DIMMED_CANVAS_PATH = "UI/FocusDimmedCanvas";

    /// Null in a scene without a HUD.
    static ::InGameUI* InGameUI();

    /// Shows or hides the button and takes all its click listeners away. False for a missing button.
    static bool SetActiveButton(bool enabled, Engine::Button* button);
    /// The same; a shown button then runs the action, followed by a light haptic tap.
    static void EnableButton(bool enabled, Engine::Button* button, Action<> action = nullptr);

    static void Load(int day);
    /// Hides the focus overlay.
    static void Hide();

private:
    void OnCreate() override;

    Ref<::InGameUI> _inGameUI;
    Ref<UpdateTransparentPartShader> _dimmedShader;
};
