#pragma once

#include <string>
#include <string_view>

namespace Common::Helper {

/// The saved game's notation for a float, whatever the locale: up to seven significant digits, as in 12.5 or 3.
std::string FloatToText(float value);

/// Pieces of the records that are written by hand. Join the members with commas.
namespace Json {
/// "name":{"x":1,"y":2,"z":3}
std::string ConvertVector3ToJson(std::string_view name, float x, float y, float z);
std::string ConvertBoolToJson(std::string_view name, bool value);
std::string ConvertValueToJson(std::string_view name, int value);
/// The content between braces.
std::string JsonWrapping(std::string_view content);
} // namespace Json

} // namespace Common::Helper
