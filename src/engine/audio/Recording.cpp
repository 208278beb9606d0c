#include "engine/audio/Recording.h"

#include "engine/audio/synth/Performer.h"
#include "engine/audio/synth/Synthesiser.h"

namespace Engine {
namespace {

/// Seconds. A longer seamless piece, the music, would take tens of megabytes held whole.
constexpr float LongestHeld = 30;

} // namespace

Recording::Recording(std::string name, Synth::Score score)
    : _name(std::move(name)), _score(std::move(score)), _streamed(_score.seamless && _score.length > LongestHeld) {}

void Recording::Make() {
    std::call_once(_once, [this] {
        if (_streamed)
            _gain = Synth::MeasureGain(_score);
        else
            _samples = Synth::Synthesise(_score);
        _made = true;
    });
}

} // namespace Engine
