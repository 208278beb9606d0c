#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/Voice.h"

namespace Engine::Synth {

/// Plays a seamless score round and round, from any frame on, making each note as it sounds. A long piece is so
/// never held whole. What rings past the end of a round goes on into the next, and the first round begins with the
/// last one's ringing, as a whole seamless clip would. Keeps pointers into the score, which must outlive it.
class Performer {
public:
    Performer(const Score& score, size_t frame);

    /// One round.
    size_t Frames() const { return _round; }
    /// Writes the next frames, at the score's own balance: the caller sets the level.
    void Play(std::span<float> stereo);

private:
    /// One note of a round, by its start.
    struct Entry {
        size_t start;
        size_t frames;
        uint32_t track;
        uint32_t note;
    };
    struct Sounding {
        NotePlayer player;
        float left;
        float right;
    };

    /// Begins the notes that are already sounding at the present frame, each part played, and finds the next one.
    void JoinIn();
    NotePlayer& Begin(const Entry& entry);
    /// Begins the notes that start at the present frame.
    void BeginDue();
    size_t NextStart() const;
    void Skip(size_t frames);

    const Score* _score;
    size_t _round;
    std::vector<Entry> _entries;
    /// Counted from the start of a round before the first, so that the ringing of that one can be heard.
    size_t _frame;
    /// The next note to begin, and in which round.
    size_t _next = 0;
    size_t _nextRound = 0;
    std::vector<Sounding> _sounding;
    std::optional<Reverb> _reverb;
};

/// The level at which a seamless score is as loud as it asks, found by playing a round through.
float MeasureGain(const Score& score);

} // namespace Engine::Synth
