#pragma once

#include "core/game/Singleton.h"
#include "core/sound/SoundIds.h"
#include "engine/audio/AudioClip.h"

class AudioStorage;
namespace Engine {
class SoundEmitter;
}

/// Plays the effects, the store's music and the crowd, as far as the user's options allow.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr float BGM_VOLUME = 0.3f;
    static constexpr float AMBIENT_BGM_VOLUME = 0.3f;

    /// On the shared source, cutting off the effect before it. A negative index picks a variant at random.
    void PlayFX(SoundId id, int index);
    /// The first variant, likewise; dropped if another such effect began within the last 0.02 s.
    void PlayFX(SoundId id, float _pitch = 1);
    void PlayFX(Engine::SoundEmitter* source, SoundId id, int index);
    /// None while effects are off.
    Engine::AudioClip GetFX(SoundId id, int index) const;
    /// A click and a haptic tap, but only while the computer's screen takes clicks.
    void PlayClickSound();

    /// The music that was last asked for.
    void PlayBGM();
    void PlayBGM(BGMId id);
    void StopBGM();
    void PlayAmbientBGM(AmbientBGMId id);
    void StopAmbientBGM();

    void Describe(Fields& fields) override;

private:
    bool CanPlayFX() const;
    bool CanPlayMusic(const Engine::SoundEmitter* source) const;

    const AudioStorage* _audioStorage = nullptr;
    Ref<Engine::SoundEmitter> _bgm;
    Ref<Engine::SoundEmitter> _ambientBgm;
    Ref<Engine::SoundEmitter> _fx;
    Engine::AudioClip _prevBGM;
    double _fxTimer = 0;
};
