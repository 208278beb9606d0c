#include "engine/audio/synth/Performer.h"

#include "engine/assets/Resources.h"
#include "engine/audio/synth/ScoreReader.h"
#include "engine/audio/synth/Synthesiser.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class PerformerTest : public EngineTest {
protected:
    /// Seamless, with notes that ring on over the end of the round. A brush of noise makes the notes differ.
    Synth::Score Piece(bool brushed) {
        const std::string brush = brushed ? R"(, {"instrument": [{"wave": "noise", "decay": 0.2, "filters":
            [{"band": [2000, 4000]}]}], "notes": "x:0.5 x x x x x x x |", "repeat": 8, "every": 4})"
                                          : "";
        WriteResource("sounds/piece.json", R"({"beats": 32, "seamless": true, "reverb": 0.4, "tracks": [
            {"instrument": [{"partials": [[1, 1, 0.8], [2, 0.5, 0.3]], "release": 1.5}], "pan": [-0.8, 0.8],
             "notes": "A3:1.5 C4:0.5 E4:1 A4 |", "repeat": 8, "every": 4})" +
                                               brush + "]}");
        return Synth::ReadScore(Resources::Data("sounds/piece"), 0);
    }
};

std::vector<float> Play(const Synth::Score& score, size_t from, size_t frames) {
    Synth::Performer performer(score, from);
    std::vector<float> sound(frames * 2);
    // In uneven pieces, as a device would ask for them.
    for (size_t at = 0; at < sound.size(); at += 2 * 777)
        performer.Play(std::span(sound).subspan(at, std::min<size_t>(2 * 777, sound.size() - at)));
    return sound;
}

/// How far one sound is from another, as a share of the other's level.
double Difference(std::span<const float> sound, std::span<const float> reference) {
    double difference = 0;
    double level = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        difference += (sound[i] - reference[i]) * (sound[i] - reference[i]);
        level += reference[i] * reference[i];
    }
    return std::sqrt(difference / level);
}

TEST_F(PerformerTest, APieceSoundsTheSameWhereverPlayingBegins) {
    const Synth::Score score = Piece(true);
    const size_t round = ToFrames(score.length);
    const std::vector<float> reference = Play(score, 0, 2 * round + SampleRate);
    // Inside a note, on a note's start, in the second round, and just before the end of a round.
    for (const size_t from : {size_t{321'987}, ToFrames(8), round + SampleRate / 2, round - SampleRate / 5}) {
        SCOPED_TRACE(from);
        const std::vector<float> later = Play(score, from, SampleRate);
        EXPECT_LT(Difference(later, std::span(reference).subspan(from * 2, later.size())), 1e-3);
    }
}

TEST_F(PerformerTest, ARoundSoundsAsTheWholeClipWouldAtTheSameLevel) {
    const Synth::Score score = Piece(false);
    const Samples whole = Synth::Synthesise(score);
    std::vector<float> round = Play(score, 0, whole.Frames());
    const float gain = Synth::MeasureGain(score) * Samples::FullScale;
    for (float& value : round) value *= gain;
    std::vector<float> reference(whole.values.begin(), whole.values.end());
    EXPECT_LT(Difference(round, reference), 0.01);
}

} // namespace
