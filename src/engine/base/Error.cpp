/*
 * Writes warnings to standard error, bounded by length rather than a terminator.
 */
#include "engine/base/Error.h"

#include <cstdio>

namespace Engine {

void Warn(std::string_view message) {
    std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(message.size()), message.data());
}

} // namespace Engine
