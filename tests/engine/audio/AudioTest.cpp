/*
 * Checks sound playback by capturing the mix and measuring it: crossings give the pitch, the peak
 * gives the loudness and the steepest step reveals clicks. Most tests play a one-second A4 written
 * by the fixture, advance the frame clock and take the capture for that stretch. The last ones
 * load broken descriptions and the game's own sounds, which are synthesised directly without a
 * source.
 */
#include "engine/audio/Audio.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/audio/Recording.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/audio/Stream.h"
#include "engine/base/Error.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"
#include "support/Listening.h"

using namespace Engine;

namespace {

// Samples are interleaved in pairs, so steps of 2 stay on the left channel. One crossing is
// counted per wave.
int RisingCrossings(const Samples& sound) {
    int count = 0;
    for (size_t i = 2; i < sound.values.size(); i += 2) count += sound.values[i - 2] <= 0 && sound.values[i] > 0;
    return count;
}

/// The largest change from one frame to the next.
int SteepestStep(std::span<const int16_t> values) {
    int steepest = 0;
    // Compares values two apart, which belong to the same channel. With fewer than three values
    // the result is 0.
    for (size_t i = 2; i < values.size(); ++i) steepest = std::max(steepest, std::abs(values[i] - values[i - 2]));
    return steepest;
}

/// The whole of a held clip, or the opening seconds of a streamed piece, made as a voice would make them.
Samples Opening(const std::shared_ptr<Recording>& recording) {
    recording->Make();
    // Null means that the piece is streamed and has to be made bit by bit below.
    if (const Samples* whole = recording->Ready()) return *whole;
    Stream stream(recording, 0);
    Samples opening;
    while (opening.Frames() < 4 * SampleRate) {
        stream.Fill();
        // Starts at the first frame not yet copied, so no frame is taken twice. The last fill is
        // taken whole, so the result can be longer than four seconds.
        for (size_t frame = opening.Frames(); frame < stream.Made(); ++frame)
            for (const float value : std::span(stream.At(frame), 2))
                opening.values.push_back(static_cast<int16_t>(value));
        // Frames are let go only after they have been copied.
        stream.LetGo(opening.Frames());
    }
    return opening;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        WriteResource("sounds/tone.json",
                      R"({"length": 1, "loudness": -6, "tracks": [{"instrument": [{}], "notes": "A4:1"}]})");
    }

    // The extra fields are pasted in after the clip, so they must begin with a comma.
    SoundEmitter* Source(const std::string& fields = "", const std::string& clip = "tone") {
        return Spawn(R"({"components": {"SoundEmitter": {"clip": ")" + clip + '"' + fields + "}}}")
            ->Get<SoundEmitter>();
    }
    Samples Listen(float seconds) {
        // Throws away what was captured earlier, so the result covers just the seconds asked for.
        Audio::TakeCapture();
        Wait(seconds);
        return Audio::TakeCapture();
    }
};

TEST_F(AudioTest, PlayingFollowsTheFrameClockAndNothingIsSynthesisedUnheard) {
    SoundEmitter* source = Source(R"(, "playOnCreate": true)");
    Wait(0.5f);
    source->SetPitch(2);
    Wait(0.2f);
    // Half a second at normal pitch and 0.2 s at double pitch make 0.9 of the one-second clip. The
    // next 0.1 s brings it to 1.1, past the end.
    EXPECT_TRUE(source->IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying()) << "looping does not bring a finished clip back";

    source->Play();
    Wait(5.1f);
    source->SetLoop(false);
    EXPECT_TRUE(source->IsPlaying()) << "the round that has begun is played out";
    source->Object()->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // No capture runs in this test, so the clip must never have been made.
    EXPECT_EQ(source->Clip().Sound()->Ready(), nullptr);
}

TEST_F(AudioTest, TheMixFollowsPitchAndVolumeAndStopsWithoutAClick) {
    SoundEmitter* source = Source(R"(, "loop": true)");
    source->Play();
    Audio::StartCapture();
    const Samples plain = Listen(0.5f);
    EXPECT_NEAR(plain.Frames(), SampleRate / 2, 1);
    // A4 is 440 Hz, so half a second holds 220 waves. At pitch 1.5 it becomes 660 Hz, and 0.2 s
    // holds 132.
    EXPECT_NEAR(RisingCrossings(plain), 220, 1);

    source->SetPitch(1.5f);
    source->SetVolume(0.5f);
    // Lets the new pitch and volume take hold before the measured stretch begins.
    Step();
    const Samples changed = Listen(0.2f);
    EXPECT_NEAR(RisingCrossings(changed), 132, 1);
    EXPECT_NEAR(Peak(changed), Peak(plain) / 2, 0.01f);

    Step();
    source->Object()->Destroy();
    Step();
    // The capture spans the moment of destruction. A wave cut off at full height would jump much
    // further than the tone's own slope, for which a tenth is allowed.
    EXPECT_LE(SteepestStep(Audio::TakeCapture().values), SteepestStep(changed.values) * 11 / 10);
    EXPECT_EQ(Peak(Listen(0.1f)), 0);
}

TEST_F(AudioTest, ASourceWithAFalloffIsHeardFromItsSideAndFadesWithDistance) {
    Spawn(R"({"components": {"Camera": {}}})");
    Audio::StartCapture();
    SoundEmitter* source = Source(R"(, "loop": true, "falloff": [2, 10])");
    const auto heardFrom = [&](Vec3 place) {
        source->Object()->SetPosition(place);
        source->Play();
        // Lets the mix settle at the new place before it is measured.
        Step(2);
        return Listen(0.1f);
    };
    // Distance 6 is halfway from 2 to 10, and the expected quarter is the square of that half.
    EXPECT_NEAR(Peak(heardFrom({0, 0, 6})), Peak(heardFrom({0, 0, 2})) / 4, 0.01f);
    EXPECT_EQ(Peak(heardFrom({0, 0, 11})), 0);
    const Samples fromTheRight = heardFrom({2, 0, 0});
    const size_t crest = std::ranges::max_element(fromTheRight.values) - fromTheRight.values.begin();
    // An odd index is the right channel. It also makes sure that there is a left value before it
    // to compare.
    ASSERT_EQ(crest % 2, 1u);
    EXPECT_LT(fromTheRight.values[crest - 1], fromTheRight.values[crest] / 2);
}

TEST_F(AudioTest, ManyLoudSourcesAreLimitedInsteadOfClipped) {
    Audio::StartCapture();
    // The twelve tones start together and rise and fall as one, so their peaks add up.
    for (int i = 0; i < 12; ++i) Source()->Play();
    Wait(0.1f);
    const Samples mix = Listen(0.5f);
    EXPECT_THAT(Peak(mix), testing::AllOf(testing::Gt(0.9f), testing::Lt(0.96f)));
    // A sine of this height; a clipped or wrapped one has far steeper flanks.
    EXPECT_LT(SteepestStep(mix.values), 2100);
}

TEST_F(AudioTest, ALongPieceIsMadeAsItPlaysAndItsRoundsRunOnWithoutASeam) {
    WriteResource("sounds/long.json", R"({"beats": 32, "seamless": true, "reverb": 0.3, "tracks": [
        {"instrument": [{"release": 0.6}], "notes": "A4:1 C5 E5 A5 |", "repeat": 8, "every": 4}]})");
    SoundEmitter* source = Source(R"(, "loop": true)", "long");
    source->Play();
    Audio::StartCapture();
    const Samples opening = Listen(1);
    EXPECT_GT(Peak(opening), 0.1f);
    EXPECT_EQ(source->Clip().Sound()->Ready(), nullptr) << "it is never held whole";

    // With the first second this makes 31.5 s, so the next second straddles the end of the 32-beat
    // round.
    Listen(30.5f);
    const Samples seam = Listen(1);
    // Every stretch of 441 frames must contain some change; a constant one would be a gap between
    // the rounds.
    for (size_t first = 0; first + 882 <= seam.values.size(); first += 882)
        ASSERT_GT(SteepestStep(std::span(seam.values).subspan(first, 882)), 0) << "a gap " << first / 2 << " frames in";
    EXPECT_LE(SteepestStep(seam.values), SteepestStep(opening.values) * 11 / 10);

    source->SetLoop(false);
    // Looping ends at 32.5 s, early in the second round. This leads to 63.5 s, where the piece
    // must still sound; it is silent from 64.2 s, after the round ends at 64.
    Listen(31);
    EXPECT_GT(Peak(Listen(0.4f)), 0.1f) << "the round that has begun is played out";
    Listen(0.3f);
    EXPECT_EQ(Peak(Listen(0.2f)), 0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMistakeInADescriptionNamesItsFileAndCause) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("instrument": "bell", "notes": "H4")", "H4"},
        {R"("instrument": "bell", "notes": "C4:3 |")", "bar line"},
        {R"("instrument": "bell", "notes": "$round")", "holds itself"},
        {R"("instrument": [{"decya": 1}], "notes": "x")", "decya"},
        {R"("instrument": "bell")", "notes or a scatter"},
    };
    int number = 0;
    for (const auto& [track, cause] : cases) {
        const std::string name = "broken-" + std::to_string(++number);
        WriteResource("sounds/" + name + ".json",
                      R"({"length": 1, "phrases": {"round": "C4 $round"}, "tracks": [{)" + track + "}]}");
        EXPECT_THAT([&] { AudioClip::Load(name); },
                    testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr(name), testing::HasSubstr(cause))));
    }
    // The number after # picks a variant, counted from 0, and the tone has just one.
    EXPECT_THROW(AudioClip::Load("tone#1"), Error);
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleItsOwnAndFreeOfClicks) {
    std::set<std::vector<int16_t>> heard;
    for (const char* folder : {"sounds/effects", "sounds/loops", "sounds/music"}) {
        for (const std::string& path : Resources::List(folder, ".json")) {
            const Value description = Resources::Data(path);
            const size_t variants = description.Has("variants") ? description["variants"].AsList().size() : 1;
            for (size_t variant = 0; variant < variants; ++variant) {
                // The leading folder is dropped, so "sounds/effects/name" is loaded as
                // "effects/name#0".
                const AudioClip clip = AudioClip::Load(fmt::format("{}#{}", path.substr(path.find('/') + 1), variant));
                SCOPED_TRACE(clip.Name());
                const Samples sound = Opening(clip.Sound());
                EXPECT_THAT(Peak(sound), testing::AllOf(testing::Gt(0.1f), testing::Lt(0.9f)));
                // The insertion fails if an earlier sound had exactly the same samples.
                EXPECT_TRUE(heard.insert(sound.values).second);
                // A streamed piece has no end to join: its rounds run on into each other.
                if (clip.Sound()->Streamed()) continue;
                const std::span values(sound.values);
                // Compares the first and last left samples, as if the clip were looped. The jump
                // may be no larger than the steepest step within the first or last 100 frames.
                const int join = std::abs(values[0] - values[values.size() - 2]);
                EXPECT_LE(join, std::max({SteepestStep(values.first(200)), SteepestStep(values.last(200)), 1}));
            }
        }
    }
    // The first number drawn must still be the first of a fresh stream with the same seed, so
    // making sounds may not draw from the game's generator.
    EXPECT_EQ(Random::Value(), RandomStream(options.seed).Value()) << "the game's generator is left alone";
}

} // namespace
