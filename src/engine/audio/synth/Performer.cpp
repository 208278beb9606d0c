/*
 * Plays a score round after round without end. The constructor lays the notes out as entries
 * sorted by start, JoinIn picks up those already sounding, and Play begins the rest as their
 * frames come, mixes them and adds the reverb. Frames count on across rounds, so a note may ring
 * past the end of one into the next.
 */
#include "engine/audio/synth/Performer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/synth/Meter.h"

namespace Engine::Synth {
namespace {

/// Frames made at a time while skipping ahead or measuring.
constexpr size_t Chunk = 1024;

// The same note gets the same seed in every round. Track and note indexes have 24 bits each, so
// they stay apart below 16,777,216.
uint64_t SeedOf(const Score& score, size_t track, size_t note) {
    return uint64_t{score.seed} << 48 | uint64_t{track} << 24 | note;
}

} // namespace

// Keeps a pointer to the score, which must outlive the performer.
Performer::Performer(const Score& score, size_t frame)
    : _score(&score), _round(std::max<size_t>(ToFrames(score.length), 1)) {
    for (size_t t = 0; t < score.tracks.size(); ++t) {
        const Track& track = score.tracks[t];
        for (size_t n = 0; n < track.notes.size(); ++n) {
            const Note& note = track.notes[n];
            _entries.push_back({ToFrames(note.start) % _round, NotePlayer::FramesOf(track.instrument, note.length),
                                static_cast<uint32_t>(t), static_cast<uint32_t>(n)});
        }
    }
    std::stable_sort(_entries.begin(), _entries.end(),
                     [](const Entry& a, const Entry& b) { return a.start < b.start; });
    if (score.reverb > 0) _reverb.emplace(score.reverb, score.reverbTime);

    // Begins a little early, so that the reverb has filled by `frame`.
    const size_t warmUp = std::min(ToFrames(score.reverbTime), _round + frame);
    // The extra round leaves room to step back and lets notes from the end of a round ring over
    // frame 0. With a round of 1000 and a warm-up of 300, frame 0 begins at 700 and is reached at
    // 1000.
    _frame = _round + frame - warmUp;
    JoinIn();
    Skip(warmUp);
}

void Performer::JoinIn() {
    for (const Entry& entry : _entries) {
        // Steps back round by round while the note still reaches past _frame. With a round of 1000
        // and _frame at 1300, a note at 500 lasting 900 is not yet due at 1500 but still sounds
        // from 500, so it skips 800.
        for (size_t start = entry.start + _frame / _round * _round; start + entry.frames > _frame; start -= _round) {
            if (start < _frame) Begin(entry).Skip(_frame - start);
            if (start < _round) break;
        }
    }
    const auto next = std::ranges::lower_bound(_entries, _frame % _round, {}, &Entry::start);
    _next = static_cast<size_t>(next - _entries.begin());
    _nextRound = _frame / _round;
    if (_next == _entries.size()) {
        _next = 0;
        ++_nextRound;
    }
}

NotePlayer& Performer::Begin(const Entry& entry) {
    const Track& track = _score->tracks[entry.track];
    const Note& note = track.notes[entry.note];
    _sounding.push_back({NotePlayer(track.instrument, note.hz, note.length, SeedOf(*_score, entry.track, entry.note)),
                         note.Left(), note.Right()});
    return _sounding.back().player;
}

size_t Performer::NextStart() const {
    return _entries.empty() ? SIZE_MAX : _nextRound * _round + _entries[_next].start;
}

void Performer::BeginDue() {
    while (NextStart() == _frame) {
        Begin(_entries[_next]);
        if (++_next == _entries.size()) {
            _next = 0;
            ++_nextRound;
        }
    }
}

void Performer::Play(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    for (size_t done = 0; done < stereo.size() / 2;) {
        BeginDue();
        // Stops short of the next start, so that a note begins on its exact frame: one due 300
        // frames into 1024 splits them into 300 and 724.
        const size_t frames = std::min(stereo.size() / 2 - done, NextStart() - _frame);
        const std::span<float> part = stereo.subspan(done * 2, frames * 2);
        for (Sounding& sounding : _sounding) sounding.player.AddTo(part, sounding.left, sounding.right);
        std::erase_if(_sounding, [](const Sounding& sounding) { return sounding.player.Finished(); });
        done += frames;
        _frame += frames;
    }
    if (_reverb) _reverb->AddTo(stereo);
}

void Performer::Skip(size_t frames) {
    std::array<float, Chunk * 2> unheard{};
    for (; frames > 0; frames -= std::min(frames, Chunk)) Play(std::span(unheard).first(std::min(frames, Chunk) * 2));
}

float MeasureGain(const Score& score) {
    Performer performer(score, 0);
    Meter meter(0);
    std::array<float, Chunk * 2> sound{};
    for (size_t left = performer.Frames(); left > 0; left -= std::min(left, Chunk)) {
        const std::span part = std::span(sound).first(std::min(left, Chunk) * 2);
        performer.Play(part);
        meter.Add(part);
    }
    return meter.Gain(score.loudness);
}

} // namespace Engine::Synth
