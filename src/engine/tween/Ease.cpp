/*
 * Maps linear progress to eased progress. EaseIn holds one formula per family, and Eased derives
 * the Out and InOut forms from it by mirroring. Eased also settles the two ends itself, because
 * some formulas miss them slightly: Expo gives 1/1024 at 0.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace Engine {
namespace {

// The order must match the groups of three in Ease, because Eased computes the family from the
// position.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };

/// A dropped ball: one fall and three rebounds, each a quarter as high as the one before.
float Bouncing(float t) {
    // The fall is 1 wide and the rebounds 1, 0.5 and 0.25, which adds up to 2.75. Each arc touches
    // 1 at its edges; the rebounds dip to 0.75, 0.9375 and 0.984375.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
    };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    if (x < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

float EaseIn(Family family, float t) {
    switch (family) {
        case Family::Sine:
            return 1 - std::cos(t * Pi / 2);
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Expo:
            return std::exp2(10 * (t - 1));
        case Family::Back:
            return t * t * (t + 1.7f * (t - 1)); // Backs away by a tenth.
        case Family::Elastic:
            // The cosine is 1 at t = 1, so the swing arrives at its full value while the power of
            // two fades its beginning.
            return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        case Family::Bounce:
            return 1 - Bouncing(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float time) {
    if (time >= 1) return 1;
    if (time <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return time;

    // InOutQuad is at position 5 from InSine: 5 / 3 gives family 1, Quad, and 5 % 3 gives form 2,
    // InOut.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, time);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - time);
    // Each half runs the In form at double speed and half height. For Quad, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return time < 0.5f ? EaseIn(family, 2 * time) / 2 : 1 - EaseIn(family, 2 - 2 * time) / 2;
}

} // namespace Engine
