// The tweens that move, turn and scale scene objects.

#include "engine/base/Static.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {
namespace {

// More samples follow a bend more closely but lengthen the line that PointAlong walks at each
// step.
constexpr int SamplesPerSegment = 10;

// The getter and setter must speak of the same space, or the object would jump at the first step.
// Without an object the result is an empty tween.
Tween Slide(SceneObject* object, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
            float duration) {
    if (!object) return {};
    return To(object, std::bind_front(get, object), std::bind_front(set, object), to, duration);
}

/// Points along the Catmull-Rom curve through `knots`.
std::vector<Vec3> SampleSpline(const std::vector<Vec3>& knots) {
    // Half the way between the two neighbours: for knots at 0, 2 and 6 the middle one gets 3. An
    // end knot has one neighbour and takes the plain difference to it.
    const auto tangent = [&](size_t i) {
        const size_t before = i > 0 ? i - 1 : i;
        const size_t after = std::min(i + 1, knots.size() - 1);
        return (knots[after] - knots[before]) / static_cast<float>(after - before);
    };
    // Needs at least one knot. Each segment adds its samples from 1 on, because its start is
    // already in the list; two knots give 11 points.
    std::vector<Vec3> samples{knots.front()};
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        for (int sample = 1; sample <= SamplesPerSegment; ++sample) {
            const float t = static_cast<float>(sample) / SamplesPerSegment;
            samples.push_back(glm::mix(knots[i], knots[i + 1], t * t * (3 - 2 * t)) +
                              (tangent(i) * (1 - t) - tangent(i + 1) * t) * (t * (1 - t)));
        }
    }
    return samples;
}

// Measures by length and not by knot, so even progress means even speed however unevenly the knots
// lie.
Vec3 PointAlong(const std::vector<Vec3>& line, float share) {
    float left = 0;
    // The distance still to go: on segments of 1 and 3, a share of 0.5 gives 2, which ends a third
    // of the way into the second.
    for (size_t i = 1; i < line.size(); ++i) left += share * glm::distance(line[i - 1], line[i]);
    // A share of 1 or more skips the walk and gives the last point, so an ease that overshoots
    // does not leave the path's end.
    for (size_t i = 1; i < line.size() && share < 1; ++i) {
        const float length = glm::distance(line[i - 1], line[i]);
        if (left < length) return Lerp(line[i - 1], line[i], left / length);
        left -= length;
    }
    return line.back();
}

/// An object's rotation without its shake, shared by the shakes that overlap on it.
struct Shaken {
    Ref<SceneObject> object;
    Quat rest;
    // What the object held after the latest shake step. A different rotation at the next step
    // means that something else has turned it.
    Quat written;
};

// The list holds weak pointers, so a state lives as long as a shake that uses it. Once the last is
// gone, the next shake takes the object's current rotation as its rest.
std::shared_ptr<Shaken> ShakenStateOf(SceneObject* object) {
    struct Known : std::vector<std::weak_ptr<Shaken>> {};
    Known& known = Static<Known>();
    // Clearing out expired entries first is what lets the loop below use the locked pointer
    // without a null check.
    std::erase_if(known, [](const auto& entry) { return entry.expired(); });
    for (const auto& entry : known)
        if (auto state = entry.lock(); state->object == object) return state;
    auto state = std::make_shared<Shaken>(Shaken{object, object->LocalRotation(), object->LocalRotation()});
    known.push_back(state);
    return state;
}

/// The turning points of a shake, starting and ending at rest.
std::vector<Vec3> Swings(int count, Vec3 strength, float randomness) {
    // Starts with one zero entry; with the zero at the end the list has count + 2 points.
    std::vector<Vec3> swings(1);
    Vec3 direction = Normalized(strength);
    for (int i = 0; i < count; ++i) {
        const Vec3 axis = Normalized(Random::InBall());
        // The stray is applied to a copy, so the main direction just flips from swing to swing and
        // the strays do not add up.
        const Vec3 strayed = AngleAxis(Random::Range(-randomness, randomness), axis) * direction;
        // With a count of 4 the swings have 1, 0.75, 0.5 and 0.25 of their strength.
        const float left = 1 - static_cast<float>(i) / static_cast<float>(count);
        // Multiplied axis by axis, so an axis with strength 0 does not turn even when the
        // direction strays onto it.
        swings.push_back(glm::abs(strength) * strayed * left);
        direction = -direction;
    }
    swings.emplace_back();
    return swings;
}

} // namespace

Tween Move(SceneObject* object, Vec3 to, float duration) {
    return Slide(object, &SceneObject::Position, &SceneObject::SetPosition, to, duration);
}

Tween MoveLocally(SceneObject* object, Vec3 to, float duration) {
    return Slide(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, duration);
}

Tween Scale(SceneObject* object, Vec3 to, float duration) {
    return Slide(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, duration);
}

Tween Rotate(SceneObject* object, Quat to, float duration) {
    if (!object) return {};
    return Custom(object, duration, [=]() -> Applier {
        // The starting rotation is read when the outer function runs, not when Rotate is called.
        return [=, from = object->Rotation()](float progress) { object->SetRotation(glm::slerp(from, to, progress)); };
    });
}

Tween Path(SceneObject* object, std::vector<Vec3> points, float duration) {
    if (!object) return {};
    return Custom(object, duration, [object, knots = std::move(points)]() mutable -> Applier {
        const Vec3 start = object->Position();
        // The path begins where the object is. A first point within 0.001 of it is not doubled, as
        // that would add a segment of almost no length and distort the first bend.
        if (knots.empty() || glm::distance(knots.front(), start) > 0.001f) knots.insert(knots.begin(), start);
        return
            [object, line = SampleSpline(knots)](float progress) { object->SetPosition(PointAlong(line, progress)); };
    });
}

Tween ShakeRotation(SceneObject* object, float duration, Vec3 strength, int rate, float randomness) {
    if (!object) return {};
    // The rate is in swings per second: 10 over 0.5 s makes 5. Short shakes still get 2.
    const int count = std::max(2, static_cast<int>(static_cast<float>(rate) * duration));
    const auto begin = [=]() -> Applier {
        // The swings are drawn once and kept, so successive steps follow the same random course.
        return [object, state = ShakenStateOf(object), swings = Swings(count, strength, randomness)](float progress) {
            // Whoever turns the object meanwhile gives it its new rest.
            if (object->LocalRotation() != state->written) state->rest = object->LocalRotation();
            // With 4 swings there are 6 points, so progress 0.5 gives 2.5: halfway from the third
            // point to the fourth.
            const float at = Clamp01(progress) * static_cast<float>(swings.size() - 1);
            // At progress 1 this stays on the last pair, so that the index after it is still
            // within the list.
            const size_t from = std::min(static_cast<size_t>(at), swings.size() - 2);
            const float share = Eased(Ease::InOutSine, at - static_cast<float>(from));
            // Built on the shared rest and not on the current rotation, so overlapping shakes do
            // not pile up; the last to run in a frame decides what is seen.
            object->SetLocalRotation(state->rest * FromEuler(Lerp(swings[from], swings[from + 1], share)));
            // Read back instead of remembered, because the comparison above is exact and must see
            // what the object really holds.
            state->written = object->LocalRotation();
        };
    };
    // Linear time keeps the swings equally long; each swing is already eased on its own.
    return Custom(object, duration, begin).SetEase(Ease::Linear);
}

} // namespace Engine::Tweens
