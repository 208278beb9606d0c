#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/synth/Score.h"

namespace Engine::Synth {

/// Turns written music ("C5:1 E5:0.5 r G5:2 |") into notes. Mistakes throw std::invalid_argument.
struct Notation {
    float tempo = 60;
    /// Where in a beat its second half begins: 0.5 is straight, 0.67 a full swing.
    float swing = 0.5f;
    float beatsPerBar = 4;
    /// What each `$name` stands for: a chord or a whole phrase.
    std::map<std::string, std::string> phrases;

    /// The notes of `text`, the first of them at beat `first`.
    std::vector<Note> Read(const std::string& text, float first) const;

    float Seconds(double beat) const;
};

} // namespace Engine::Synth
