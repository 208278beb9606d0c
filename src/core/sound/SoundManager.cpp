/*
 * Plays effects, music and crowd noise on three emitters, with clips looked up in the audio
 * storage by id. Each start first checks the player's switch, the emitter and the storage, and
 * does nothing if one is lacking. Music and crowd noise share the fade helpers, while effects
 * start at once.
 */
#include "core/sound/SoundManager.h"

#include "core/save/UserOptions.h"
#include "core/sound/AudioStorage.h"
#include "core/sound/Fade.h"
#include "engine/assets/Fields.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/input/Haptics.h"
#include "engine/scene/Time.h"
#include "shop/computer/ComputerManager.h"

using Engine::AudioClip;
using Engine::SoundEmitter;

namespace {

constexpr double FX_INTERVAL = 0.02;
constexpr float BGM_FADE_IN = 0.5f;
constexpr float AMBIENT_FADE_IN = 1;
constexpr float FADE_OUT = 1;

void Play(SoundEmitter& source, const AudioClip& clip, float pitch) {
    // Set on each play, since the emitter is reused and would keep the pitch of the effect before.
    source.SetPitch(pitch);
    source.SetClip(clip);
    source.Play();
}

/// A source that is still fading out counts as playing, and is left to stop.
void FadeIn(SoundEmitter* source, float volume, float seconds) {
    if (source->IsPlaying()) return;
    source->Play();
    Fade(source, volume, seconds);
}

void FadeOut(SoundEmitter* source) {
    // The source stops only once it is silent; until then FadeIn sees it as playing.
    if (source) Fade(source, 0, FADE_OUT).OnComplete({source, &SoundEmitter::Stop});
}

} // namespace

bool SoundManager::CanPlayFX() const {
    return UserOptions::EnableSFX() && _fx && _audioStorage;
}

bool SoundManager::CanPlayMusic(const SoundEmitter* source) const {
    return UserOptions::EnableBGM() && source && _audioStorage;
}

void SoundManager::PlayFX(SoundId id, int index) {
    PlayFX(_fx, id, index);
}

// An integer second argument selects the clip-index overload instead, which has no interval check.
void SoundManager::PlayFX(SoundId id, float _pitch) {
    const double now = Engine::Time::PreciseNow();
    // After an effect at 10.00, one at 10.01 is dropped and one at 10.03 plays. Dropped calls
    // leave the timer alone, so they do not lengthen the wait.
    if (!CanPlayFX() || now - _fxTimer <= FX_INTERVAL) return;
    _fxTimer = now;
    Play(*_fx, _audioStorage->Get(id, 0), _pitch);
}

void SoundManager::PlayFX(SoundEmitter* source, SoundId id, int index) {
    // The caller's own source is enough: the shared one may be gone without silencing the stations.
    if (source && UserOptions::EnableSFX() && _audioStorage) Play(*source, _audioStorage->Get(id, index), 1);
}

AudioClip SoundManager::GetFX(SoundId id, int index) const {
    return CanPlayFX() ? _audioStorage->Get(id, index) : AudioClip();
}

void SoundManager::PlayClickSound() {
    if (!Game::Computer::ComputerManager::IsClickable()) return;
    PlayFX(SoundId::PC_Click, 0);
    // Reached whenever clicks count, even with effects switched off.
    Engine::Haptics::Tap();
}

void SoundManager::PlayBGM() {
    if (!CanPlayMusic(_bgm)) return;
    // Hands over the remembered clip once and clears it; later calls resume with the clip the
    // source already has.
    if (_prevBGM) _bgm->SetClip(std::exchange(_prevBGM, nullptr));
    FadeIn(_bgm, BGM_VOLUME, BGM_FADE_IN);
}

void SoundManager::PlayBGM(BGMId id) {
    if (!CanPlayMusic(_bgm)) return;
    _prevBGM = _audioStorage->Get(id);
    _bgm->SetClip(_prevBGM);
    FadeIn(_bgm, BGM_VOLUME, BGM_FADE_IN);
}

void SoundManager::StopBGM() {
    // Needs no check of the switch, so music can still be faded after it is turned off.
    FadeOut(_bgm);
}

void SoundManager::PlayAmbientBGM(AmbientBGMId id) {
    if (!CanPlayMusic(_ambientBgm)) return;
    _ambientBgm->SetClip(_audioStorage->Get(id));
    FadeIn(_ambientBgm, AMBIENT_BGM_VOLUME, AMBIENT_FADE_IN);
}

void SoundManager::StopAmbientBGM() {
    FadeOut(_ambientBgm);
}

void SoundManager::Describe(Fields& fields) {
    fields("_audioStorage", _audioStorage);
    fields("_bgm", _bgm);
    fields("_ambientBgm", _ambientBgm);
    fields("_fx", _fx);
}
