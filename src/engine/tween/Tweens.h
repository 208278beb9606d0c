#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SceneObject;

/// Starts and stops tweens. Durations are seconds; the object or `target` given is the tween's target.
///
///     Tweens::Scale(Object(), Vec3(0.7f), 0.3f).SetDelay(0.1f).OnComplete({this, &Box::Release});
namespace Tweens {

/// Called at every step with the eased progress, which runs from 0 to 1.
using Applier = std::function<void(float progress)>;
/// The general form: `begin` runs when the tween starts, and gives what applies it.
Tween Custom(const Tracked* target, float duration, std::function<Applier()> begin);

/// Any value that can be added and scaled: a volume, an alpha, an anchored position.
template <class T, class Getter, class Setter>
Tween To(const Tracked* target, Getter get, Setter set, T to, float duration) {
    return Custom(target, duration, [=]() -> Applier {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    });
}

Tween Move(SceneObject* object, Vec3 to, float duration);
Tween MoveLocally(SceneObject* object, Vec3 to, float duration);
/// Along the shorter arc.
Tween Rotate(SceneObject* object, Quat to, float duration);
/// The local scale.
Tween Scale(SceneObject* object, Vec3 to, float duration);
/// From where the object is, at an even pace along a smooth curve through the world points.
Tween Path(SceneObject* object, std::vector<Vec3> points, float duration);

/// Rocks the object by up to `strength` degrees, `rate` times a second and ever less, and leaves it as it was.
/// Each swing strays by up to `randomness` degrees from the reverse of the last. It takes over from an earlier shake.
Tween ShakeRotation(SceneObject* object, float duration, Vec3 strength, int rate = 10, float randomness = 90);

Sequence NewSequence();

/// Also those inside sequences, which go on without them.
void Kill(const Tracked* target);
void Kill(std::string_view id);
bool IsAnimating(const Tracked* target);

/// For the application's frame.
void Step(float seconds);

} // namespace Tweens
} // namespace Engine
