#include "engine/audio/Recording.h"

#include "engine/audio/synth/Synthesiser.h"

namespace Engine {

const Samples& Recording::Make() {
    std::call_once(_once, [this] {
        _samples = Synth::Synthesise(_score);
        _ready = true;
    });
    return _samples;
}

} // namespace Engine
