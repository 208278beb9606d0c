/*
 * Keeps three player switches in the settings store and applies a change of the music switch at
 * once.
 */
#include "core/save/UserOptions.h"

#include "core/sound/SoundManager.h"
#include "engine/storage/Settings.h"

namespace {

constexpr const char* BGM_KEY = "uo_bgm";
constexpr const char* SFX_KEY = "uo_sfx";
constexpr const char* HAPTIC_KEY = "uo_ht";

bool IsOn(const char* key) {
    // A switch never stored reads as 1, so it is on; any other number than 1 is off.
    return Engine::Settings::GetInt(key, 1) == 1;
}

} // namespace

bool UserOptions::EnableBGM() {
    return IsOn(BGM_KEY);
}

void UserOptions::SetEnableBGM(bool enable) {
    // Stored first, because PlayBGM checks this switch and would otherwise refuse to start.
    Engine::Settings::SetBool(BGM_KEY, enable);
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (enable)
        sound->PlayBGM();
    else
        sound->StopBGM();
    sound->StopAmbientBGM();
}

bool UserOptions::EnableSFX() {
    return IsOn(SFX_KEY);
}

void UserOptions::SetEnableSFX(bool enable) {
    Engine::Settings::SetBool(SFX_KEY, enable);
}

bool UserOptions::EnableHaptic() {
    return IsOn(HAPTIC_KEY);
}

void UserOptions::SetEnableHaptic(bool enable) {
    Engine::Settings::SetBool(HAPTIC_KEY, enable);
}
