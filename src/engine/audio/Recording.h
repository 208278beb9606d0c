#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "engine/audio/Samples.h"
#include "engine/audio/synth/Score.h"

namespace Engine {

/// What stands behind a clip: its score and, once somebody is listening, its samples. Safe on any thread.
class Recording {
public:
    Recording(std::string name, Synth::Score score) : _name(std::move(name)), _score(std::move(score)) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _score.length; }

    /// Synthesises it on the first call, which for the music takes about half a second.
    const Samples& Make();
    /// Null until it is made.
    const Samples* Ready() const { return _ready ? &_samples : nullptr; }

private:
    std::string _name;
    Synth::Score _score;
    Samples _samples;
    std::once_flag _once;
    std::atomic<bool> _ready = false;
};

} // namespace Engine
