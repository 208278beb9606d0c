#pragma once

#include <string>
#include <string_view>

#include "core/common/Enums.h"

/// One stored text for each member of an enumeration, under a key such as "PlayerDataType_Level".
class DataManager {
public:
    /// For an int, a float or a text. Writes only when the stored text would change.
    template <Engine::NamedEnum E, class T>
    static void Save(E key, const T& value) {
        Write(KeyOf(key), value);
    }

    /// The default also stands in for a stored text that is not a T.
    template <class T, Engine::NamedEnum E>
    static T Load(E key, T defaultValue) {
        return Read(KeyOf(key), defaultValue);
    }

    template <Engine::NamedEnum E>
    static std::string KeyOf(E key) {
        return std::string(Engine::EnumTypeName<E>()).append("_").append(Engine::EnumName(key));
    }

private:
    static void Write(const std::string& key, int value);
    static void Write(const std::string& key, float value);
    static void Write(const std::string& key, std::string_view text);
    static int Read(const std::string& key, int defaultValue);
    static float Read(const std::string& key, float defaultValue);
    static std::string Read(const std::string& key, const std::string& defaultValue);
};
