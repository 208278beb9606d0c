#include "engine/audio/synth/Reverb.h"

#include <array>
#include <cmath>

#include "engine/audio/Samples.h"

namespace Engine::Synth {
namespace {

/// Prime lengths, in frames, so that the echoes never line up into a ringing tone.
constexpr std::array<size_t, 8> EchoLengths{743, 977, 1181, 1409, 1637, 1889, 2153, 2437};
constexpr std::array<size_t, 3> SmearLengths{131, 293, 467};
constexpr float Smear = 0.6f;
/// The share of the treble that survives each trip round the room.
constexpr float Brightness = 0.55f;
/// Keeps a dying tail out of the denormal numbers, which are very slow.
constexpr float Floor = 1e-15f;

} // namespace

Reverb::Reverb(float amount, float seconds) : _amount(amount), _smears(SmearLengths.begin(), SmearLengths.end()) {
    for (const size_t length : EchoLengths)
        _echoes.push_back({Delay(length), std::pow(0.001f, static_cast<float>(length) / (seconds * SampleRate))});
}

void Reverb::AddTo(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        float in = (stereo[i] + stereo[i + 1]) / 2 + Floor;
        for (Delay& smear : _smears) {
            const float stored = in + Smear * smear.Out();
            in = smear.Out() - Smear * stored;
            smear.In(stored);
        }
        float sum = 0;
        for (Echo& echo : _echoes) {
            echo.dulled += Brightness * (echo.delay.Out() * echo.feedback - echo.dulled);
            sum += echo.dulled;
        }
        // Each echo feeds all the others without adding or losing energy.
        const float shared = sum * 2 / EchoLengths.size();
        for (size_t e = 0; e < _echoes.size(); ++e) {
            stereo[i + e % 2] += _echoes[e].dulled * _amount * ((e & 2) != 0 ? -0.5f : 0.5f);
            _echoes[e].delay.In(in + _echoes[e].dulled - shared);
        }
    }
}

} // namespace Engine::Synth
