#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Random.h"

namespace Engine::Synth {

/// A number that may differ from note to note.
struct Range {
    float low = 0;
    float high = 0;

    bool Varies() const { return low != high; }
    float Draw(RandomStream& chance) const { return Varies() ? chance.Range(low, high) : low; }
};

enum class Wave { Sine, Saw, Square, Noise };
enum class FilterKind { Low, High, Band };

struct FilterSettings {
    FilterKind kind = FilterKind::Low;
    Range hz;
    float q = 0.707f;
    /// Octaves that the frequency travels over the length of the note.
    Range sweep;
};

/// One overtone of a sine layer. `decay` is in seconds; 0 rings for as long as the layer does.
struct Partial {
    float ratio = 1;
    float gain = 1;
    float decay = 0;
};

/// A slow periodic change of pitch (depth in semitones) or of loudness (depth from 0 to 1).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// One oscillator with its envelope and filters. Times are seconds; a decay is the time to fall to about a third.
struct Layer {
    Wave wave = Wave::Sine;
    float gain = 1;
    /// A fixed frequency in place of the note's.
    Range hz;
    std::vector<Partial> partials{Partial{}};
    float attack = 0.002f;
    float decay = 0;
    float release = 0.02f;
    /// Semitones off the note at which the layer starts, and how fast it gets there.
    Range bend;
    float bendTime = 0.05f;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<FilterSettings> filters;
};

using Instrument = std::vector<Layer>;

struct Note {
    float start = 0;
    float length = 0;
    float hz = 440;
    float gain = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;

    /// The gains of the two sides, which keep the note as loud wherever it is panned.
    float Left() const { return gain * std::sqrt(1 - pan); }
    float Right() const { return gain * std::sqrt(1 + pan); }
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

/// Everything that the synthesiser needs to make one clip. docs/sounds.md describes the file it is read from.
struct Score {
    float length = 0;
    /// What rings past the end is added to the beginning, so that the clip repeats without a seam.
    bool seamless = false;
    /// Decibels below full scale: of the loudest tenth of a second, or of the whole of a seamless clip.
    float loudness = -18;
    float reverb = 0;
    float reverbTime = 0.7f;
    /// For the synthesiser's own chance: a clip is the same in every run and leaves the game's generator alone.
    uint32_t seed = 0;
    std::vector<Track> tracks;
};

} // namespace Engine::Synth
