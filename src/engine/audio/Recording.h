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
    Recording(std::string name, Synth::Score score);

    const std::string& Name() const { return _name; }
    float Length() const { return _score.length; }
    const Synth::Score& Score() const { return _score; }
    /// A long seamless piece is never held whole: each voice makes it as it plays (see Stream).
    bool Streamed() const { return _streamed; }

    /// On the first call synthesises it or, for a streamed piece, plays a round through to find its level.
    void Make();
    bool IsMade() const { return _made; }
    /// Null until it is made, and for a streamed piece.
    const Samples* Ready() const { return _made && !_streamed ? &_samples : nullptr; }
    /// What a streamed piece is scaled by, once it is made.
    float Gain() const { return _gain; }

private:
    std::string _name;
    Synth::Score _score;
    bool _streamed;
    Samples _samples;
    float _gain = 0;
    std::once_flag _once;
    std::atomic<bool> _made = false;
};

} // namespace Engine
