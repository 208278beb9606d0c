#pragma once

#include "engine/app/Options.h"

namespace Playtest {

/// Answers the commands on standard input for a game with these options, and returns the exit code.
int Drive(Engine::Options options, const std::vector<std::string>& arguments);

} // namespace Playtest
