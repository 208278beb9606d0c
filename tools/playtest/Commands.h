#pragma once

#include "engine/assets/Value.h"
#include "playtest/Monkey.h"

namespace Playtest {

/// The driver's commands: a line in, a JSON object out (docs/playtest.md).
class Commands {
public:
    Commands(const Engine::Options& options, int framesPerSecond);

    /// Always has "ok", and "error" where that is false.
    Engine::Json Run(std::string_view line);

private:
    using Json = Engine::Json;

    Json Dispatch(std::string_view command, std::string_view rest);
    void Touch(std::string_view rest);
    void Tap(std::string_view name);
    Json Check();
    Json Play(std::string_view what);
    Json Bench(float seconds);

    Pilot _pilot;
    Monkey _monkey;
};

} // namespace Playtest
