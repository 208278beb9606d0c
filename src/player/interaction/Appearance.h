#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"
#include "engine/tween/Ease.h"

/// The short pop, slide and shake with which an object can appear.
class Appearance {
public:
    void Describe(Fields& fields);
    /// The chosen motions run together; the callback follows the last of them.
    void Play(SceneObject* object, Common::Enums::AnimationOptions options, Action<> callback) const;

private:
    Vec3 _initialScale{1};
    Vec3 _finalScale{1};
    float _scaleDuration = 0.2f;
    Engine::Ease _scaleEase = Engine::Ease::OutBounce;
    Vec3 _initialPosition;
    Vec3 _finalPosition;
    float _moveDuration = 0.2f;
    Engine::Ease _moveEase = Engine::Ease::OutQuad;
    Vec3 _shakeRotationStrength{10, 0, 0};
    float _shakeRotationDuration = 0.2f;
    int _shakeVibrato = 1;
    float _shakeRandomness = 90;
};
