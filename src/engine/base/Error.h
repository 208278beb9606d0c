#pragma once

#include <stdexcept>
#include <string_view>

namespace Engine {

/// Something the game cannot run with: a broken data file, a wrong option, no display. The message is one line
/// that names the cause; `main` prints it and exits.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line on standard error about something the game goes on without.
void Warn(std::string_view message);

} // namespace Engine
