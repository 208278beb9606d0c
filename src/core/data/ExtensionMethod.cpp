#include "core/data/ExtensionMethod.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "core/data/DataBase.h"

namespace Statics::ExtensionMethod {

std::string Locale(std::string_view key) {
    const auto* record = DataBase::Get<Statics::Locale>(key);
    if (!record) return std::string(key);

    // The table writes a line break as the two characters \ and n.
    std::string text;
    text.reserve(record->en.size());
    for (size_t at = 0; at < record->en.size(); ++at) {
        const bool lineBreak = record->en[at] == '\\' && at + 1 < record->en.size() && record->en[at + 1] == 'n';
        text += lineBreak ? '\n' : record->en[at];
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
