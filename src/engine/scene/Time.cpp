/*
 * Keeps one shared clock that the application drives and the game reads. BeginFrame adds the
 * capped frame length both to the game time and to a stock of unstepped time. NextFixedStep is
 * then called until it returns false, each step taking FixedDelta from that stock; what remains
 * carries over and gives FixedBlend.
 */
#include "engine/scene/Time.h"

#include "engine/base/Static.h"
#include "engine/math/Math.h"

namespace Engine::Time {
namespace {

struct Clock {
    double now = 0;
    double unstepped = 0;
    float delta = 0;
    int64_t frame = 0;
    bool inFixedStep = false;
};

} // namespace

float Delta() {
    const Clock& clock = Static<Clock>();
    return clock.inFixedStep ? FixedDelta : clock.delta;
}

float Now() {
    return static_cast<float>(PreciseNow());
}
double PreciseNow() {
    return Static<Clock>().now;
}
int64_t FrameCount() {
    return Static<Clock>().frame;
}
float FixedBlend() {
    // After a first frame of 0.05 s, two steps run and 0.01 s remains, so the blend is 0.5.
    return Clamp01(static_cast<float>(Static<Clock>().unstepped / FixedDelta));
}

void BeginFrame(float seconds) {
    Clock& clock = Static<Clock>();
    clock.delta = std::min(seconds, MaxDelta);
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
    ++clock.frame;
}

bool NextFixedStep() {
    Clock& clock = Static<Clock>();
    // The call that finds no step due also clears the flag, so Delta gives the frame's length
    // again.
    clock.inFixedStep = clock.unstepped >= FixedDelta;
    if (clock.inFixedStep) clock.unstepped -= FixedDelta;
    return clock.inFixedStep;
}

} // namespace Engine::Time
