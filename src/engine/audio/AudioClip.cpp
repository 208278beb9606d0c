/*
 * Turns sound names into clips that share one recording per full name, kept in a static map. The
 * part before "#" picks the data file, so variants have separate recordings but use the same
 * parsed file.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Recording.h"
#include "engine/audio/synth/ScoreReader.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

struct LoadedClips : std::map<std::string, AudioClip, std::less<>> {};

std::string FileOf(std::string_view name) {
    return "sounds/" + std::string(name.substr(0, name.find('#')));
}

} // namespace

AudioClip AudioClip::Load(std::string_view name) {
    // This inserts an empty clip, which stays if reading throws; testing the clip itself makes the
    // next call try again.
    AudioClip& clip = Static<LoadedClips>()[std::string(name)];
    if (clip) return clip;

    const size_t mark = name.find('#');
    // No mark means variant 0, "#2" means 2, and a suffix that does not parse becomes -1.
    const int variant = mark == std::string_view::npos ? 0 : ParseInt(name.substr(mark + 1)).value_or(-1);
    clip._recording =
        std::make_shared<Recording>(std::string(name), Synth::ReadScore(Resources::Data(FileOf(name)), variant));
    Audio::Prepare(clip._recording);
    return clip;
}

std::string AudioClip::Name() const {
    return _recording ? _recording->Name() : std::string();
}

float AudioClip::Length() const {
    return _recording ? _recording->Length() : 0;
}

void Read(const Value& value, AudioClip& result) {
    result = {};
    if (value.IsNull()) return;
    // Checked here so that the error names the place in the data that asked for the sound.
    if (!Resources::HasData(FileOf(value.AsString()))) value.Fail("there is no sound '" + value.AsString() + "'");
    result = AudioClip::Load(value.AsString());
}

} // namespace Engine
