/*
 * Turns authored keys into a smooth function of time. ReadKeys parses and checks the data, the
 * constructor works out one slope per key, and Evaluate finds the two keys around a time and
 * blends between them. The slopes are fixed at construction, so evaluating changes nothing.
 */
#include "engine/tween/Curve.h"

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at the same time form a jump; they get slope 0 instead of a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean is never steep enough to overshoot, and is flat at a peak.
float SlopeBetween(float before, float after) {
    // Slopes 1 and 3 give 1.5. Slopes of opposite sign, or one that is 0, give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

// The slopes start at 0 and their count is taken from the member, as the parameter has been moved
// from. With fewer than three keys they stay 0, which makes a flat start and end.
Curve::Curve(std::vector<Key> keys, bool isCycle) : _keys(std::move(keys)), _slopes(_keys.size()) {
    if (_keys.size() < 3) return;
    const size_t last = _keys.size() - 1;
    for (size_t i = 1; i < last; ++i)
        _slopes[i] = SlopeBetween(Slope(_keys[i - 1], _keys[i]), Slope(_keys[i], _keys[i + 1]));
    // Both ends share one slope, taken across the seam, so that the repeat shows no kink.
    if (isCycle)
        _slopes[0] = _slopes[last] = SlopeBetween(Slope(_keys[last - 1], _keys[last]), Slope(_keys[0], _keys[1]));
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return time;
    if (time >= _keys.back().time) return _keys.back().value;
    // NaN fails every comparison, so it is caught here; otherwise the result would be NaN too.
    if (time <= _keys.front().time || std::isnan(time)) return _keys.front().value;

    // The time now lies strictly between the first and last keys, so the search ends within the
    // list. It stops at the first later key, so the span is above 0, and of two keys at one time
    // the second takes over.
    size_t next = 1;
    while (_keys[next].time <= time) ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to.value - from.value;
    if (to.ease) return from.value + rise * Eased(*to.ease, t);
    // Zero at both keys, this term bends the line to their slopes. Between values 0 and 1 with
    // flat slopes, t = 0.25 gives 0.15625.
    const float lean = span * t * (1 - t) * (_slopes[next - 1] * (1 - t) - _slopes[next] * t);
    return from.value + rise * t * t * (3 - 2 * t) + lean;
}

std::vector<Curve::Key> ReadKeys(const Value& value, float length, int axis) {
    if (value.IsNumber()) return {{0, value.AsFloat()}};
    const std::vector<Value> items = value.AsList();
    if (items.empty()) value.Fail("expected at least one key");

    std::vector<Curve::Key> keys;
    for (const Value& item : items) {
        if (item.IsNumber()) {
            // Each item adds one key, so the key count is this item's index. Three numbers over
            // length 1 land at 0, 0.5 and 1; a single one lands at 0.
            const float share = static_cast<float>(keys.size()) / std::max<float>(1, items.size() - 1);
            keys.push_back({length * share, item.AsFloat()});
            continue;
        }
        const std::vector<Value> entry = item.AsList();
        if (entry.size() != 2 && entry.size() != 3) item.Fail("expected [time, value] or [time, value, ease]");
        Curve::Key key{entry[0].AsFloat(), entry[1].As<Vec3>()[axis]};
        if (entry.size() == 3) key.ease = entry[2].As<Ease>();
        // Equal times are accepted and make a jump.
        if (!keys.empty() && key.time < keys.back().time) item.Fail("the keys are not in order of time");
        keys.push_back(key);
    }
    return keys;
}

void Read(const Value& value, Curve& result) {
    result = value.IsString() ? Curve({{0, 0}, {1, 1, value.As<Ease>()}}) : Curve(ReadKeys(value, 1));
}

} // namespace Engine
