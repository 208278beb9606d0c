#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Engine::Synth {

/// The echoes of a small, soft room. They fall by 60 dB in `seconds`. It keeps ringing from one call to the next,
/// so sound may be passed through it a piece at a time.
class Reverb {
public:
    Reverb(float amount, float seconds);

    /// Adds the echoes to interleaved stereo sound.
    void AddTo(std::span<float> stereo);

private:
    class Delay {
    public:
        explicit Delay(size_t frames) : _line(frames) {}

        float Out() const { return _line[_at]; }
        void In(float value) {
            _line[_at] = value;
            if (++_at == _line.size()) _at = 0;
        }

    private:
        std::vector<float> _line;
        size_t _at = 0;
    };

    struct Echo {
        Delay delay;
        float feedback;
        float dulled = 0;
    };

    float _amount;
    std::vector<Delay> _smears;
    std::vector<Echo> _echoes;
};

} // namespace Engine::Synth
