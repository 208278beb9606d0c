#pragma once

#include <string>
#include <vector>

namespace Engine {
class Label;
}

namespace Localize {

/// Fills labels from the Locale table, and remembers them so that they can all be filled again.
class LocaleHelper {
public:
    static void Localize(Engine::Label* label, const std::string& key, const std::vector<std::string>& arguments = {});
    static void OnChangeLanguage();
};

} // namespace Localize
