#pragma once

#include <stdexcept>

namespace Playtest {

/// Something could not be done by touches. The message is a sentence that says what, and where things stood.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Playtest
