/*
 * Parses written music in two passes: Expand replaces each $phrase with its words, then Read walks
 * the flat list with a running beat and turns names into notes. Starts and ends both go through
 * Seconds, so swing and tempo apply to them alike.
 */
#include "engine/audio/synth/Notation.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Engine::Synth {
namespace {

constexpr int DeepestPhrase = 8;
constexpr double Tolerance = 0.001;
constexpr float Accent = 1.35f;
constexpr float Ghost = 0.55f;

// Splits at the first slash and calls itself on both sides, so "3/4" gives 0.75. Zero and negative
// numbers throw, which also keeps out a written zero divisor.
double Number(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != std::string_view::npos)
        return Number(text.substr(0, slash)) / Number(text.substr(slash + 1));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        throw std::invalid_argument(fmt::format("\"{}\" is neither a note nor a length", text));
    return value;
}

/// A note name such as "F#4", a frequency, or "x" for an instrument that has no pitch.
float Frequency(std::string_view name) {
    // A letter's place in this string is its semitones above C: D is 2, E 4, F 5.
    constexpr std::string_view Scale = "C D EF G A B";
    if (name == "x") return Note{}.hz;
    const size_t letter = name.size() < 2 ? std::string_view::npos : Scale.find(name[0]);
    if (letter == std::string_view::npos) return static_cast<float>(Number(name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const double octave = Number(name.substr(accidental != 0 ? 2 : 1));
    // F#4 is 5 + 1 - 9 = -3 semitones from A4, so 440 * 2^(-3/12), about 370 Hz.
    return static_cast<float>(440 * std::exp2(octave - 4 + (static_cast<int>(letter) + accidental - 9) / 12.0));
}

void Expand(const Notation& notation, const std::string& text, int depth, std::vector<std::string>& words) {
    std::istringstream stream(text);
    for (std::string word; stream >> word;) {
        if (word[0] != '$') {
            words.push_back(word);
            continue;
        }
        const size_t end = std::min(word.find_first_of(":!?"), word.size());
        const auto phrase = notation.phrases.find(word.substr(1, end - 1));
        if (phrase == notation.phrases.end()) throw std::invalid_argument(fmt::format("no phrase \"{}\"", word));
        if (depth == DeepestPhrase) throw std::invalid_argument(fmt::format("phrase \"{}\" holds itself", word));
        // The suffix goes onto the end of the phrase's text, so it marks the last word alone: "C4
        // E4" called with ":2" becomes "C4 E4:2".
        Expand(notation, phrase->second + word.substr(end), depth + 1, words);
    }
}

} // namespace

float Notation::Seconds(double beat) const {
    // Only the middle of a beat moves: with swing 0.67, beat 1.5 becomes 1.67, which at tempo 120
    // is 0.835 seconds.
    if (std::abs(beat - std::floor(beat) - 0.5) < Tolerance) beat += swing - 0.5;
    return static_cast<float>(beat * 60 / tempo);
}

std::vector<Note> Notation::Read(const std::string& text, float first) const {
    std::vector<std::string> words;
    Expand(*this, text, 0, words);

    std::vector<Note> notes;
    double beat = first;
    // A word without a length, rests included, takes the last one written.
    double beats = 1;
    for (std::string word : words) {
        if (word == "|") {
            // The remainder is the signed distance to the nearest bar line, so a small rounding
            // error to either side passes.
            if (std::abs(std::remainder(beat, beatsPerBar)) > Tolerance)
                throw std::invalid_argument(fmt::format("a bar line falls at beat {:.2f}, inside a bar", beat));
            continue;
        }
        const float gain = word.back() == '!' ? Accent : word.back() == '?' ? Ghost : 1;
        if (gain != 1) word.pop_back();
        if (const size_t colon = word.find(':'); colon != std::string::npos) {
            beats = Number(std::string_view(word).substr(colon + 1));
            word.resize(colon);
        }
        const float start = Seconds(beat);
        beat += beats;
        if (word == "r") continue;
        std::istringstream chord(word);
        for (std::string name; std::getline(chord, name, '+');)
            notes.push_back({.start = start, .length = Seconds(beat) - start, .hz = Frequency(name), .gain = gain});
    }
    return notes;
}

} // namespace Engine::Synth
