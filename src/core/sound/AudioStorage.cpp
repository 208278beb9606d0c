/*
 * Loads clip lists from an asset into three tables, one for each kind of id, and looks clips up
 * there. Describe reads plain lists first and then keys them by id, so lookups find nothing until
 * it has run.
 */
#include "core/sound/AudioStorage.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

using Engine::AudioClip;

AudioClip AudioStorage::SoundSrc::GetClip(int index) const {
    const int count = static_cast<int>(_soundFiles.size());
    if (count == 0) return {};
    // With three clips, index 5 becomes 2, the last one, and -1 draws from Range(0, 3). The empty
    // list has to be ruled out first, or index 0 would become -1.
    return _soundFiles[index < 0 ? Engine::Random::Range(0, count) : std::min(index, count - 1)];
}

void AudioStorage::SoundSrc::Describe(Fields& fields) {
    fields("_soundFiles", _soundFiles);
    fields.Required("_soundId", _soundId);
}

void AudioStorage::BGMSrc::Describe(Fields& fields) {
    fields("_soundFile", _soundFile);
    fields.Required("_bgmId", _bgmId);
}

void AudioStorage::AmbienceBGM::Describe(Fields& fields) {
    fields("_soundFile", _soundFile);
    fields.Required("_ambientBgmId", _ambientBgmId);
}

AudioClip AudioStorage::Get(SoundId id, int index) const {
    const SoundSrc* source = _dicSounds.Find(id);
    return source ? source->GetClip(index) : AudioClip();
}

AudioClip AudioStorage::Get(BGMId id) const {
    const AudioClip* clip = _dicBGMs.Find(id);
    return clip ? *clip : AudioClip();
}

AudioClip AudioStorage::Get(AmbientBGMId id) const {
    const AudioClip* clip = _ambientDicBGMs.Find(id);
    return clip ? *clip : AudioClip();
}

void AudioStorage::Describe(Fields& fields) {
    std::vector<SoundSrc> soundSrcs;
    std::vector<BGMSrc> bgmSrcs;
    std::vector<AmbienceBGM> ambientBgmSrcs;
    fields("soundSrcs", soundSrcs);
    fields("bgmSrcs", bgmSrcs);
    fields("ambientBgmSrcs", ambientBgmSrcs);

    // Where two entries share an id, the later one replaces the earlier.
    for (const SoundSrc& source : soundSrcs) _dicSounds[source._soundId] = source;
    for (const BGMSrc& source : bgmSrcs) _dicBGMs[source._bgmId] = source._soundFile;
    for (const AmbienceBGM& source : ambientBgmSrcs) _ambientDicBGMs[source._ambientBgmId] = source._soundFile;
}
