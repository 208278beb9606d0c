/*
 * Turns command-line arguments into Options, changing just the fields whose options are given.
 * ParseOptions walks the list once, handles the common options itself and offers the rest to the
 * caller's function. Whoever handles an option draws its value through the same closure, which
 * moves the walk past it.
 */
#include "engine/app/Options.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

constexpr int SmallestSide = 120;
constexpr int LargestSide = 8192;

// Text that is no number becomes 0 and so fails the lower bound. Both limits are inclusive:
// "120x8192" passes, "119x720" does not.
bool ReadSize(const std::string& text, Options& options) {
    auto sides = Split(text, 'x');
    if (sides.size() != 2) return false;
    options.width = ParseInt(sides[0]).value_or(0);
    options.height = ParseInt(sides[1]).value_or(0);
    return std::min(options.width, options.height) >= SmallestSide &&
           std::max(options.width, options.height) <= LargestSide;
}

} // namespace

void ParseOptions(const std::vector<std::string>& arguments, Options& options, const std::string& usage,
                  const OtherOption& other) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Grows with each value taken, so that the error can quote the option and its value
        // together.
        std::string given = option;
        auto takeValue = [&] {
            if (++i == arguments.size() || arguments[i].empty())
                throw Error(option + " needs a value; usage: " + usage);
            given += ' ' + arguments[i];
            return arguments[i];
        };
        bool understood = true;
        if (option == "--data-dir")
            options.dataFolder = takeValue();
        else if (option == "--size")
            understood = ReadSize(takeValue(), options);
        else if (option == "--dev")
            options.dev = true;
        else
            understood = other && other(option, takeValue);
        if (!understood) throw Error("wrong option '" + given + "'; usage: " + usage);
    }
}

} // namespace Engine
