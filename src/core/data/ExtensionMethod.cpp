#include "core/data/ExtensionMethod.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <string_view>

#include "core/data/DataBase.h"

namespace Statics::ExtensionMethod {

std::string Locale(std::string_view key) {
    const auto* record = DataBase::Get<Statics::Locale>(key);
    if (!record) return std::string(key);

    // The table writes a line break as the two characters \ and n.
    const std::string_view en = record->en;
    std::string text;
    for (size_t at = 0; at < en.size(); ++at) {
        const bool lineBreak = en.substr(at, 2) == "\\n";
        text += lineBreak ? '\n' : en[at];
        if (lineBreak) ++at;
    }
    return text;
}

std::string Locale(std::string_view key, const std::vector<std::string>& arguments) {
    std::string text = Locale(key);
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    for (const std::string& argument : arguments) values.push_back(argument);
    try {
        return fmt::vformat(text, values);
    } catch (const fmt::format_error&) {
        return text; // The table is the player's own copy: a stray brace must not stop the game.
    }
}

} // namespace Statics::ExtensionMethod
