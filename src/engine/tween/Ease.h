#pragma once

#include "engine/base/Enum.h"

namespace Engine {

/// How progress is spread over a movement's time. `Step` stays at the start until the time is up; after it each
/// family comes as In, Out and InOut, in that order.
ENGINE_ENUM(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic,
            OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);

/// The progress at `time` (0 to 1): exactly 0 at the start and 1 at the end, perhaps beyond them in between.
float Eased(Ease ease, float time);

} // namespace Engine
