#pragma once

#include "core/ui/UIBase.h"

namespace Engine {
class Label;
}

namespace Statics {

/// The parts of the settings window.
class SettingView_Base : public UIBase {
public:
    /// One option's row.
    struct Setting {
        Ref<Engine::Button> BTN_Self;
        Ref<SceneObject> IMG_On, IMG_Off;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

protected:
    std::vector<Setting> LIST_CLS_Setting;
    Ref<Engine::Button> BTN_Close, BTN_Escape;
    Ref<Engine::Label> TXT_Version;
};

/// The settings window: music, effects and haptics, and the way out for a player who is stuck.
class SettingView : public SettingView_Base {
public:
    static constexpr int INDEX_BGM = 0, INDEX_SFX = 1, INDEX_HAPTIC = 2;

    void OnButtonEvent(Engine::Button* button) override;

private:
    void OnEnable() override { _lockedButtons = false; }
    void OnStart() override;
    int RowCount() const;
    void RefreshRow(int index);
    void Close();

    bool _lockedButtons = false;
};

} // namespace Statics
