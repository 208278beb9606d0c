/*
 * Writes JSON members as text, for callers to join with commas and pass to JsonWrapping.
 */
#include "core/common/JsonHelper.h"

#include <fmt/format.h>

namespace Common::Helper {

std::string FloatToText(float value) {
    // Negative zero also equals 0 and so takes the first branch.
    return value == 0 ? "0" : fmt::format("{:.7G}", value); // never "-0"
}

std::string Json::ConvertVector3ToJson(std::string_view name, float x, float y, float z) {
    return fmt::format("\"{0}\":{{\"x\":{1},\"y\":{2},\"z\":{3}}}", name, FloatToText(x), FloatToText(y),
                       FloatToText(z));
}

std::string Json::ConvertBoolToJson(std::string_view name, bool value) {
    return fmt::format("\"{0}\":{1}", name, value);
}

std::string Json::ConvertValueToJson(std::string_view name, int value) {
    return fmt::format("\"{0}\":{1}", name, value);
}

std::string Json::JsonWrapping(std::string_view content) {
    // Doubled braces print one brace, so "day":3 becomes {"day":3}.
    return fmt::format("{{{}}}", content);
}

} // namespace Common::Helper
