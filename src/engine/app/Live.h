#pragma once

#include "engine/app/Options.h"

namespace Engine {

/// Runs a game in a window until the player quits, and returns the process's exit code.
int PlayLive(Options options, const std::vector<std::string>& arguments);

} // namespace Engine
