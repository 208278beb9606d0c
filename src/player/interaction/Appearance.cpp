/*
 * Plays an object's entrance from configured values: scaling, moving and shaking in whatever
 * combination the option flags ask for. The tweens share one sequence, and the callback tells the
 * caller when it has finished.
 */
#include "player/interaction/Appearance.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

using Common::Enums::AnimationOptions;
namespace Tweens = Engine::Tweens;

void Appearance::Describe(Fields& fields) {
    fields("_initialScale", _initialScale);
    fields("_finalScale", _finalScale);
    fields("_scaleDuration", _scaleDuration);
    fields("_scaleEase", _scaleEase);
    fields("_initialPosition", _initialPosition);
    fields("_finalPosition", _finalPosition);
    fields("_moveDuration", _moveDuration);
    fields("_moveEase", _moveEase);
    fields("_shakeRotationStrength", _shakeRotationStrength);
    fields("_shakeRotationDuration", _shakeRotationDuration);
    fields("_shakeVibrato", _shakeVibrato);
    fields("_shakeRandomness", _shakeRandomness);
}

void Appearance::Play(SceneObject* object, AnimationOptions options, Action<> callback) const {
    // Without an animation the callback runs at once, inside this call, and the object keeps its
    // pose.
    if (options == AnimationOptions::None) return callback();

    const Engine::Sequence sequence = Tweens::NewSequence();
    if (HasFlag(options, AnimationOptions::Scaling)) {
        // The start value is set right away, so the object does not show its old scale before the
        // tween begins.
        object->SetLocalScale(_initialScale);
        sequence.Join(Tweens::Scale(object, _finalScale, _scaleDuration).SetEase(_scaleEase));
    }
    if (HasFlag(options, AnimationOptions::Moving)) {
        object->SetLocalPosition(_initialPosition);
        sequence.Join(Tweens::MoveLocally(object, _finalPosition, _moveDuration).SetEase(_moveEase));
    }
    if (HasFlag(options, AnimationOptions::Shaking))
        sequence.Join(Tweens::ShakeRotation(object, _shakeRotationDuration, _shakeRotationStrength, _shakeVibrato,
                                            _shakeRandomness));
    // Joined tweens run side by side, so the longest one decides: with 0.3 seconds of scaling and
    // 0.5 of moving, the callback comes after 0.5.
    sequence.OnComplete(std::move(callback));
}
