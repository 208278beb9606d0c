#pragma once

#include <vector>

#include "core/Types.h"
#include "core/sound/SoundIds.h"
#include "engine/audio/AudioClip.h"

/// The sound library: which clips each id stands for. An id without an entry gives no clip.
class AudioStorage {
public:
    struct SoundSrc {
        std::vector<Engine::AudioClip> _soundFiles;
        SoundId _soundId{};

        /// An index past the end gives the last clip, a negative one any of them.
        Engine::AudioClip GetClip(int index) const;
        void Describe(Fields& fields);
    };
    struct BGMSrc {
        Engine::AudioClip _soundFile;
        BGMId _bgmId{};

        void Describe(Fields& fields);
    };
    struct AmbienceBGM {
        Engine::AudioClip _soundFile;
        AmbientBGMId _ambientBgmId{};

        void Describe(Fields& fields);
    };

    Engine::AudioClip Get(SoundId id, int index) const;
    Engine::AudioClip Get(BGMId id) const;
    Engine::AudioClip Get(AmbientBGMId id) const;

    void Describe(Fields& fields);

private:
    OrderedMap<SoundId, SoundSrc> _dicSounds;
    OrderedMap<BGMId, Engine::AudioClip> _dicBGMs;
    OrderedMap<AmbientBGMId, Engine::AudioClip> _ambientDicBGMs;
};
