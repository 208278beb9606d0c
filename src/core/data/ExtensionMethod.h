#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Statics::ExtensionMethod {

/// The English text of that key in the Locale table; the key itself when the table lacks it.
std::string Locale(std::string_view key);
/// The same with {0}, {1} and so on replaced by the arguments.
std::string Locale(std::string_view key, const std::vector<std::string>& arguments);

} // namespace Statics::ExtensionMethod
