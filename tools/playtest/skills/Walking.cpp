/*
 * Moves the player by the two thumbs and finds places from which a target can be seen. TryWalk
 * plans the path anew each frame and sidesteps when it stops gaining; Settle then turns the view
 * onto a point. AimAt joins both with VantageSearch and tries another place after each failure,
 * while Reach is AimAt with the focus as its condition. Thumbs are lifted before a blocked walk is
 * reported and before AimAt waits for its condition.
 */
#include "playtest/skills/Walking.h"

#include <fmt/core.h>

#include "core/ui/UIManager.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/hands/PlayerInteract.h"
#include "player/interaction/IInteractable.h"
#include "playtest/Finding.h"
#include "playtest/skills/Thumbs.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr float ArrivalRadius = 0.12f;
constexpr float CornerRadius = 0.25f;
/// From further away the player would rather take a few steps than squint.
constexpr float ComfortableRange = 2.6f;

Vec3 Feet() {
    return Player::Current()->Transform()->Position();
}
Vec3 Eye() {
    return Player::Current()->FpsBodyAnchor()->Position();
}

std::string Describe(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

/// Where to head for next, and how far the whole way is.
struct Way {
    Vec3 next;
    float length = 0;
};

Way WayTo(Vec3 destination) {
    NavPath path;
    // Without a path the way is a straight line, and the limit on dodges decides whether it can be
    // walked.
    if (!Navigation::FindPath(Feet(), destination, path)) path.corners = {Feet(), destination};
    // Corners within CornerRadius count as passed, so the player does not circle on one. If all
    // are that near, the last is the goal.
    auto far = std::find_if(path.corners.begin() + 1, path.corners.end(),
                            [](Vec3 corner) { return glm::length(Flat(corner - Feet())) > CornerRadius; });
    Way way{far != path.corners.end() ? *far : path.corners.back()};
    // The length must count from where the player really stands, whatever start the path search
    // gave.
    path.corners.front() = Feet();
    for (size_t i = 1; i < path.corners.size(); ++i)
        way.length += glm::length(Flat(path.corners[i] - path.corners[i - 1]));
    return way;
}

void Settle(Thumbs& thumbs, Pilot& pilot, Vec3 point) {
    constexpr float Patience = 10;
    float best = INFINITY;
    // Besides the 10 s in all, a stall ends it: at frames of 0.02 s, 0.28 s without a gain of more
    // than 0.01 degrees over the best.
    double lastGain = Time::PreciseNow(), end = lastGain + Patience;
    // It also ends at the pitch limit, where turning gets no closer.
    while (best > 0.4f && Time::PreciseNow() < std::min(end, lastGain + 0.2 + 4 * pilot.FrameTime())) {
        float left = thumbs.Step({}, point);
        if (left < best - 0.01f) lastGain = Time::PreciseNow();
        best = std::min(best, left);
    }
}

/// Boxes and people are not on the navigation mesh: try past them on either side, and over them.
void Dodge(Thumbs& thumbs, Pilot& pilot, Vec3 heading, int attempt) {
    // 95 degrees leads slightly backward, off the obstacle. Sides alternate and the time grows,
    // 0.15 s for attempt 0 and 0.3 s for attempt 1, so the second undoes the first and goes as far
    // beyond.
    Vec3 aside = AngleAxis(attempt % 2 ? 95 : -95, Axis::Up) * heading;
    Vec3 ahead = Eye() + heading * 10.0f;
    for (float t = 0; t < 0.15f * static_cast<float>(attempt + 1); t += pilot.FrameTime()) thumbs.Step(aside, ahead);
    // The stick must point ahead again before the jump, or the jump would carry the player
    // sideways.
    thumbs.Step(heading, ahead);
    if (auto* jump = UIManager::InGameUI()->JumpButton(); attempt > 1 && pilot.CanPress(jump)) pilot.Press(jump);
    for (float t = 0; t < 0.3f; t += pilot.FrameTime()) thumbs.Step(heading, ahead);
}

/// False if something keeps the player from getting there.
bool TryWalk(Thumbs& thumbs, Pilot& pilot, Vec3 destination, std::optional<Vec3> lookAt, int mostDodges) {
    constexpr float Patience = 0.6f;
    // The stride shrinks over the last three frames' worth of travel. At speed 4 and 0.02 s that
    // is 0.24, so with 0.18 left the stick is at 0.75; it never drops below 0.2.
    float brakingDistance =
        Player::Current()->PlayerData()->Speed() * std::max(pilot.FrameTime(), Time::FixedDelta) * 3;
    float best = INFINITY;
    double lastGain = Time::PreciseNow();
    int dodges = 0;
    for (Way way = WayTo(destination); way.length > ArrivalRadius; way = WayTo(destination)) {
        Vec3 heading = Normalized(Flat(way.next - Feet()));
        // Only a gain of more than 0.05 restarts the patience, so jittering against an obstacle
        // does not pass for progress.
        if (way.length < best - 0.05f) {
            best = way.length;
            lastGain = Time::PreciseNow();
        } else if (Time::PreciseNow() > lastGain + Patience) {
            // Something may occupy the destination itself: being held up within 0.36 of it counts
            // as arrival.
            if (way.length < 3 * ArrivalRadius) return true;
            if (dodges == mostDodges) return false;
            Dodge(thumbs, pilot, heading, dodges++);
            // A detour may have lengthened the way. Measured against the old best, walking on
            // would look like a stall and set off the next dodge.
            best = WayTo(destination).length;
            lastGain = Time::PreciseNow();
        }
        // Looking down slows the walk, so the eyes stay level until the end.
        Vec3 towards = lookAt && way.length < 2 ? Flat(*lookAt - Eye()) : heading;
        thumbs.Step(heading * std::clamp(way.length / brakingDistance, 0.2f, 1.0f),
                    Eye() + Normalized(towards) * 10.0f);
    }
    return true;
}

/// A place to stand and a point to look at from there.
struct Vantage {
    Vec3 feet;
    Vec3 spot;
};

// Ranks standing places around the target by walking distance and tests by raycast which of them
// see it. The spots are gathered once, so a target that has moved needs a new search. The range is
// cut by 0.2 to leave slack for stopping a little off the chosen place.
class VantageSearch {
public:
    VantageSearch(SceneObject& target, LayerMask layers, float range)
        : _target(target), _layers(layers), _range(range - 0.2f), _spots(SpotsOn(target, layers)) {}

    std::optional<Vec3> SpotSeenFrom(Vec3 feet) const {
        // Carries the present height and offset of the eye over to the place under test.
        Vec3 eye = feet + Eye() - Feet();
        for (Vec3 spot : _spots) {
            // The limit of 0.9 is a pitch of about 64 degrees. Four more rays, one degree to
            // either side and just under one up and down, must meet the target too.
            Vec3 direction = Normalized(spot - eye);
            // Neither too steep for the neck, nor so near an edge that half a degree would miss.
            if (std::abs(direction.y) < 0.9f && Meets(eye, direction) && Meets(eye, FromEuler({0, 1, 0}) * direction) &&
                Meets(eye, FromEuler({0, -1, 0}) * direction) &&
                Meets(eye, Normalized(direction + Axis::Up * 0.015f)) &&
                Meets(eye, Normalized(direction - Axis::Up * 0.015f)))
                return spot;
        }
        return std::nullopt;
    }

    /// The one with the shortest walk, away from the places that have failed.
    std::optional<Vantage> Best(const std::vector<Vec3>& failed) const {
        if (_spots.empty()) return std::nullopt;
        std::vector<std::pair<float, Vec3>> places;
        // The present place costs nothing and is therefore tried first, unless it is too far away
        // or has failed.
        if (glm::length(Flat(_spots[0] - Feet())) < ComfortableRange) places.emplace_back(0, Feet());
        // Up to 48 places on three rings. The radius is added to the walk, so 3.0 to the inner
        // ring (4.3) beats 2.0 to the outer one (4.5).
        for (float radius : {1.3f, 1.9f, 2.5f})
            for (float angle = 0; angle < 360; angle += 22.5f)
                if (auto feet = Navigation::NearestPoint(
                        Flat(_spots[0]) + FromEuler({0, angle, 0}) * Axis::Forward * radius, 0.3f))
                    places.emplace_back(WayTo(*feet).length + radius, Flat(*feet));
        std::ranges::stable_sort(places, {}, &std::pair<float, Vec3>::first);

        for (const auto& place : places) {
            const Vec3 feet = place.second;
            if (std::ranges::any_of(failed, [feet](Vec3 other) { return glm::distance(feet, other) < 0.5f; })) continue;
            if (auto spot = SpotSeenFrom(feet)) return Vantage{feet, *spot};
        }
        return std::nullopt;
    }

private:
    bool Meets(Vec3 eye, Vec3 direction) const {
        auto hit = Physics::Raycast({eye, direction}, _range, _layers);
        return hit && (hit->object == &_target || hit->collider->Object() == &_target);
    }

    SceneObject& _target;
    LayerMask _layers;
    float _range;
    std::vector<Vec3> _spots;
};

} // namespace

void LookAt(Pilot& pilot, Vec3 point) {
    Thumbs thumbs(pilot);
    Settle(thumbs, pilot, point);
    thumbs.Lift();
}

void WalkTo(Pilot& pilot, Vec3 destination, std::optional<Vec3> lookAt) {
    constexpr int MostDodges = 8;
    Thumbs thumbs(pilot);
    bool arrived = TryWalk(thumbs, pilot, destination, lookAt, MostDodges);
    // The look is settled only after arrival; the thumbs come up in either case, before Stuck can
    // leave this function.
    if (arrived && lookAt) Settle(thumbs, pilot, *lookAt);
    thumbs.Lift();
    if (!arrived) throw Stuck(fmt::format("the way to {} is blocked at {}", Describe(destination), Describe(Feet())));
}

void AimAt(Pilot& pilot, SceneObject& target, LayerMask layers, float range, const std::function<bool()>& until) {
    constexpr size_t MostTries = 5;
    constexpr int MostDodges = 4;
    // Long enough for a ray that is cast only now and then.
    constexpr float Notice = 0.3f;
    // The target can vanish while frames run, so its life is watched and its path copied now for
    // the message.
    Ref<SceneObject> alive = &target;
    std::string path = target.Path();
    std::vector<Vec3> failed;
    while (alive && failed.size() < MostTries) {
        auto vantage = VantageSearch(target, layers, range).Best(failed);
        if (!vantage) break;
        Thumbs thumbs(pilot);
        // The result does not matter: wherever the walk ended, the next line tests the view from
        // there.
        TryWalk(thumbs, pilot, vantage->feet, vantage->spot, MostDodges);
        auto spot = alive ? VantageSearch(target, layers, range).SpotSeenFrom(Feet()) : std::nullopt;
        if (spot) Settle(thumbs, pilot, *spot);
        thumbs.Lift();
        if (spot && pilot.Await(until, Notice)) return;
        // Best skips everything within 0.5 of this place, so the next try starts from somewhere
        // else.
        failed.push_back(vantage->feet);
    }
    throw Stuck(fmt::format("could not get {} into view after {} tries; the player stands at {}", path, failed.size(),
                            Describe(Feet())));
}

void Reach(Pilot& pilot, SceneObject& object) {
    Ref<IInteractable> wanted = object.GetInParents<IInteractable>();
    if (!wanted) throw Stuck(object.Path() + " is nothing that can have the focus");
    PlayerInteract* focus = Player::Current()->PlayerInteract();
    if (!focus->IsInteracting()) throw Stuck("nothing takes the focus while a box or furniture is held");
    // The aim is at the object that carries the interactable, which may be a parent of the one
    // passed in.
    AimAt(pilot, *dynamic_cast<Component&>(*wanted).Object(), focus->FocusMask(),
          Player::Current()->PlayerData()->InteractDistance(),
          [&] { return focus->CurrentInteractObject() == wanted; });
}

} // namespace Playtest
