/*
 * Tweens an emitter's volume, with the emitter as the tween's target so that Kill finds the fade
 * already running.
 */
#include "core/sound/Fade.h"

#include "engine/audio/SoundEmitter.h"
#include "engine/tween/Tweens.h"

Engine::Tween Fade(Engine::SoundEmitter* source, float volume, float seconds) {
    Engine::Tweens::Kill(source);
    return Engine::Tweens::To(
        source, [source] { return source->Volume(); }, [source](float now) { source->SetVolume(now); }, volume,
        seconds);
}
