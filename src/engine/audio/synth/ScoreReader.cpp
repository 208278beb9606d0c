/*
 * Turns a parsed description into a Score for one variant. ReadScore first collects the clip-wide
 * settings, the phrases and a list of Player records, then checks them, and only then lets each
 * Player perform itself into a Track. That order matters, because written notes need the finished
 * notation and scattered ones may need the clip's final length. Chance comes from a stream seeded
 * by the variant and the track's place, so the same description and variant draw the same numbers
 * again. Mistakes found here are reported through Fail on the value concerned.
 */
#include "engine/audio/synth/ScoreReader.h"

#include <stdexcept>

#include "engine/assets/Fields.h"
#include "engine/audio/synth/Notation.h"

namespace Engine::Synth {

static void Read(const Value& value, Range& range) {
    const Vec2 ends = value.As<Vec2>();
    range = {ends.x, ends.y};
}

static void Read(const Value& value, Wobble& wobble) {
    const Vec2 pair = value.As<Vec2>();
    wobble = {.rate = pair.x, .depth = pair.y};
}

static void Read(const Value& value, Partial& partial) {
    const auto row = value.As<std::vector<float>>();
    if (row.size() != 2 && row.size() != 3) value.Fail("expected [ratio, gain] or [ratio, gain, decay]");
    partial = {row[0], row[1], row.size() == 3 ? row[2] : 0};
}

static void Read(const Value& value, Wave& wave) {
    // The order must match the Wave enumeration, since the index found is cast straight to it:
    // "square" is at index 2 and becomes Wave::Square.
    constexpr std::array<std::string_view, 4> Names{"sine", "saw", "square", "noise"};
    const auto found = std::ranges::find(Names, value.AsString());
    if (found == Names.end()) value.Fail("expected sine, saw, square or noise");
    wave = static_cast<Wave>(found - Names.begin());
}

static void Read(const Value& value, FilterSettings& filter) {
    Fields fields(value);
    // The kind and the key below are picked by the same tests and must stay in step. With neither
    // "low" nor "high" present, "band" becomes the required key.
    filter.kind = value.Has("low") ? FilterKind::Low : value.Has("high") ? FilterKind::High : FilterKind::Band;
    fields.Required(value.Has("low") ? "low" : value.Has("high") ? "high" : "band", filter.hz);
    fields("q", filter.q);
    fields("sweep", filter.sweep);
    fields.Finish();
    if (filter.q <= 0) value.Fail("q must be above 0");
}

static void Read(const Value& value, Layer& layer) {
    Fields fields(value);
    fields("wave", layer.wave);
    fields("gain", layer.gain);
    fields("hz", layer.hz);
    fields("partials", layer.partials);
    fields("attack", layer.attack);
    fields("decay", layer.decay);
    fields("release", layer.release);
    fields("bend", layer.bend);
    fields("bendTime", layer.bendTime);
    fields("vibrato", layer.vibrato);
    fields("tremolo", layer.tremolo);
    fields("filters", layer.filters);
    fields.Finish();
    // An attack or release of 0 is accepted, as the envelope stretches it to one frame, but
    // bendTime is a plain divisor in LayerPlayer and so must be above 0.
    if (layer.attack < 0 || layer.release < 0 || layer.bendTime <= 0) value.Fail("times must be positive");
}

namespace {

constexpr float Shortest = 0.01f;
constexpr float Longest = 600;
/// A loose player is uneven in strength as well as in time.
constexpr float LooseGain = 0.12f;

/// One text, or a list of lines.
std::string ReadLines(const Value& value) {
    // Each line gets a space after it, so that the last word of one and the first of the next stay
    // apart.
    if (!value.IsList()) return value.AsString();
    std::string text;
    for (const Value& line : value.AsList()) text += line.AsString() + " ";
    return text;
}

/// Runs of notes at random moments: the grains of a sizzle, bubbles, the syllables of a sentence.
struct Scatter {
    int count = 0;
    float from = 0;
    // Without a value, the runs spread to the end of the clip.
    std::optional<float> to;
    // The share of loudness lost by the end of the span: with a fade of 1, a run halfway along
    // plays at half its gain.
    float fade = 0;
    Range run{1, 1};
    Range hz{Note{}.hz, Note{}.hz};
    Range length{0.05f, 0.05f};
    Range gain{1, 1};

    void Describe(Fields& fields) {
        fields.Required("count", count);
        fields("from", from);
        fields("to", to);
        fields("fade", fade);
        fields("run", run);
        fields("hz", hz);
        fields("length", length);
        fields("gain", gain);
    }

    std::vector<Note> Notes(float clipLength, RandomStream& chance) const {
        std::vector<Note> notes;
        for (int i = 0; i < count; ++i) {
            // Each run has its own slice of the time, so that chance leaves no holes.
            const float progress = (static_cast<float>(i) + chance.Value()) / static_cast<float>(count);
            // With 4 runs from 0 to 2 seconds, run 1 and a draw of 0.5 give a progress of 0.375
            // and a start at 0.75 seconds.
            float start = from + (to.value_or(clipLength) - from) * progress;
            // The size of the run is drawn once, on entering the loop. A draw that rounds to 0
            // leaves the run empty.
            for (long left = std::lround(run.Draw(chance)); left > 0; --left) {
                notes.push_back(
                    {start, length.Draw(chance), hz.Draw(chance), gain.Draw(chance) * (1 - fade * progress)});
                // The notes of a run follow end to end by their drawn lengths. Perform applies
                // `hold` later, which makes them overlap or gap without moving their starts.
                start += notes.back().length;
            }
        }
        return notes;
    }
};

/// A track as it is written down.
struct Player {
    Instrument instrument;
    std::optional<Value> written;
    std::optional<Scatter> scatter;
    float at = 0;
    int repeat = 1;
    float every = 0;
    float gain = 1;
    Range pan;
    float transpose = 0;
    float hold = 1;
    float loose = 0;

    void Describe(Fields& fields) {
        if (const auto value = fields.Take("instrument"))
            Read(value->IsString() ? Resources::Data("sounds/instruments/" + value->AsString()) : *value, instrument);
        // Kept as it stands, because the tempo, swing and phrases needed to read it belong to the
        // whole score.
        written = fields.Take("notes");
        fields("scatter", scatter);
        fields("at", at);
        fields("repeat", repeat);
        fields("every", every);
        fields("gain", gain);
        fields("pan", pan);
        fields("transpose", transpose);
        fields("hold", hold);
        fields("loose", loose);
    }

    std::vector<Note> WrittenNotes(const Notation& notation) const {
        std::vector<Note> notes;
        const std::string text = ReadLines(*written);
        try {
            // With `at` 1, `every` 4 and `repeat` 3, the passes are read at 1, 5 and 9. These
            // three fields have no effect on a scatter.
            for (int pass = 0; pass < repeat; ++pass)
                std::ranges::copy(notation.Read(text, at + static_cast<float>(pass) * every),
                                  std::back_inserter(notes));
        } catch (const std::invalid_argument& mistake) {
            written->Fail(mistake.what());
        }
        return notes;
    }

    Track Perform(const Score& score, const Notation& notation, float semitones) const {
        // The number of tracks already performed serves as this one's index: the third track of
        // variant 2 gets seed 2102. Inserting a track therefore changes the chance of those after
        // it.
        RandomStream chance(score.seed * 1000 + score.tracks.size() + 100);
        Track track{instrument, scatter ? scatter->Notes(score.length, chance) : WrittenNotes(notation)};
        for (Note& note : track.notes) {
            note.start += loose * chance.Range(-1.0f, 1.0f);
            note.length = std::clamp(note.length * hold, 0.0f, Longest);
            // Twelve semitones double the frequency: a variant of 7 with a transpose of 5 takes
            // 440 Hz to 880.
            note.hz *= std::exp2((semitones + transpose) / 12);
            // The strength is drawn only for a loose player, and then lies between 0.88 and 1.12
            // times the gain.
            note.gain *= gain * (loose > 0 ? 1 + LooseGain * chance.Range(-1.0f, 1.0f) : 1);
            // Staying within -1 and 1 keeps the square roots in Note::Left and Note::Right real.
            note.pan = std::clamp(pan.Draw(chance), -1.0f, 1.0f);
        }
        return track;
    }
};

} // namespace

Score ReadScore(const Value& description, int variant) {
    // The cast comes before the range check below, but a variant that fails the check never gets
    // as far as using the seed.
    Score score{.seed = static_cast<uint32_t>(variant)};
    Notation notation;
    std::optional<float> beats;
    // Semitones by which each variant is shifted. Without a list there is just variant 0,
    // unshifted.
    std::vector<float> variants{0};
    std::vector<Player> players;

    Fields fields(description);
    fields("length", score.length);
    fields("beats", beats);
    fields("tempo", notation.tempo);
    fields("swing", notation.swing);
    fields("seamless", score.seamless);
    fields("loudness", score.loudness);
    fields("reverb", score.reverb);
    fields("reverbTime", score.reverbTime);
    fields("variants", variants);
    fields.Required("tracks", players);
    if (const auto phrases = fields.Take("phrases"))
        for (const auto& [name, text] : phrases->AsObject()) notation.phrases.emplace(name, ReadLines(text));
    fields.Finish();

    if (notation.tempo <= 0 || score.reverbTime <= 0) description.Fail("tempo and reverbTime must be above 0");
    // Beats take precedence over a length in seconds. They are converted after the tempo check and
    // before the length check, so the limits hold for both.
    if (beats) score.length = notation.Seconds(*beats);
    if (score.length < Shortest || score.length > Longest) description.Fail("a sound lasts from 0.01 to 600 seconds");
    if (variant < 0 || variant >= std::ssize(variants))
        description.Fail("there is no variant " + std::to_string(variant));
    for (const Player& player : players) {
        // The two flags are equal when both are given or when neither is, so one comparison
        // rejects both mistakes.
        if (player.instrument.empty() || player.written.has_value() == player.scatter.has_value())
            description.Fail("every track needs an instrument, and either notes or a scatter");
        score.tracks.push_back(player.Perform(score, notation, variants[variant]));
    }
    return score;
}

} // namespace Engine::Synth
