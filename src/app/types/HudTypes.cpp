/*
 * Registers the component types of the HUD, the settings, the toast messages and the screen
 * overlays. The macro turns its argument into the registered text as well as the type, which is
 * why namespaced classes are first brought in by a using.
 */
#include "app/types/GameTypes.h"
#include "core/ui/Events.h"
#include "core/ui/UIManager.h"
#include "core/ui/hud/EscapeButtonEvent.h"
#include "core/ui/hud/LeftUpUI.h"
#include "core/ui/hud/LoadingUI.h"
#include "core/ui/hud/ProgressUI.h"
#include "core/ui/hud/RightUpUI.h"
#include "core/ui/hud/SaveNotice.h"
#include "core/ui/overlay/AlwaysOnTopCanvas.h"
#include "core/ui/overlay/TransparentPartImage.h"
#include "core/ui/overlay/UpdateTransparentPartShader.h"
#include "core/ui/settings/SensitivityUI.h"
#include "core/ui/settings/SettingView.h"
#include "core/ui/toast/SimpleToastMessageItemView.h"
#include "core/ui/toast/SimpleToastMessageView.h"

using Statics::SettingView;
using Util::SimpleTM::SimpleToastMessageItemView;
using Util::SimpleTM::SimpleToastMessageView;

void AddHudTypes() {
    ADD_TYPE(UIManager);
    ADD_TYPE(InGameUI);
    ADD_TYPE(Events);
    ADD_TYPE(ButtonEvents);
    ADD_TYPE(EscapeButtonEvent);
    ADD_TYPE(LeftUpUI);
    ADD_TYPE(RightUpUI);
    ADD_TYPE(LoadingUI);
    ADD_TYPE(ProgressUI);
    ADD_TYPE(SaveNotice);
    // Data says "SettingView", without Statics. The two toast views below likewise go without
    // Util::SimpleTM, so moving a class to another namespace needs a new using but no change to
    // the data.
    ADD_TYPE(SettingView);
    ADD_TYPE(SensitivityUI);
    ADD_TYPE(SimpleToastMessageView);
    ADD_TYPE(SimpleToastMessageItemView);
    ADD_TYPE(TransparentPartImage);
    ADD_TYPE(UpdateTransparentPartShader);
    ADD_TYPE(AlwaysOnTopCanvas);
}
