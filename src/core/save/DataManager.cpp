/*
 * Keeps values as text in the settings and parses them back on reading. The number overloads of
 * Write only convert; the text overload does the storing.
 */
#include "core/save/DataManager.h"

#include "core/common/JsonHelper.h"
#include "engine/base/Text.h"
#include "engine/storage/Settings.h"

namespace Settings = Engine::Settings;

void DataManager::Write(const std::string& key, int value) {
    // The std::string made here selects the string_view overload, so this does not call itself.
    Write(key, std::to_string(value));
}

void DataManager::Write(const std::string& key, float value) {
    Write(key, Common::Helper::FloatToText(value));
}

void DataManager::Write(const std::string& key, std::string_view text) {
    // An unchanged text returns early and so costs no save.
    if (Settings::GetString(key) == text) return;
    Settings::SetString(key, text);
    Settings::Save();
}

int DataManager::Read(const std::string& key, int defaultValue) {
    return Engine::ParseInt(Settings::GetString(key)).value_or(defaultValue);
}

float DataManager::Read(const std::string& key, float defaultValue) {
    return Engine::ParseFloat(Settings::GetString(key)).value_or(defaultValue);
}

std::string DataManager::Read(const std::string& key, const std::string& defaultValue) {
    return Settings::GetString(key, defaultValue);
}
