#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Samples.h"
#include "engine/audio/synth/Score.h"

namespace Engine::Synth {

/// Pitch, filters and envelope are worked out once for this many frames.
inline constexpr size_t BlockFrames = 16;

/// One layer of a note while it sounds.
class LayerPlayer;

/// One note of an instrument in mono: held for `length` seconds, then released.
std::vector<float> PlayNote(const Instrument& instrument, float hz, float length, RandomStream& chance);

/// Whether two notes of the same pitch and length come out differently.
bool Varies(const Instrument& instrument);

/// One note made as it is heard, for music too long to be made whole. It has a chance of its own, so it sounds the
/// same wherever playing begins.
class NotePlayer {
public:
    NotePlayer(const Instrument& instrument, float hz, float length, uint64_t seed);
    /// What `Frames` will be, found without making the note.
    static size_t FramesOf(const Instrument& instrument, float length);
    NotePlayer(NotePlayer&&) noexcept;
    NotePlayer& operator=(NotePlayer&&) noexcept;
    ~NotePlayer();

    /// How long it sounds, release included.
    size_t Frames() const { return _frames; }
    bool Finished() const { return _played >= _frames; }
    /// Adds its next frames to interleaved stereo sound, at these gains.
    void AddTo(std::span<float> stereo, float left, float right);
    /// Makes and drops its next frames, for playing that begins in the middle of it.
    void Skip(size_t frames);

private:
    float NextFrame();

    RandomStream _chance;
    std::vector<LayerPlayer> _layers;
    std::array<float, BlockFrames> _block{};
    size_t _frames = 0;
    size_t _played = 0;
};

} // namespace Engine::Synth
