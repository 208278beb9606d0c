#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Ease.h"

namespace Engine {

class Value;

/// A number that changes with time, through authored keys. In data: `[[0, 0], [0.6, 1.1], [1, 1, "OutQuad"]]`,
/// values spread evenly over 0..1, or the name of an ease. Without keys it gives the time back.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How the key is approached; by default along a smooth line that does not overshoot.
        std::optional<Ease> ease;
    };

    Curve() = default;
    /// The keys are in order of time. A cycle runs smoothly from its last key into its first.
    explicit Curve(std::vector<Key> keys, bool isCycle = false);

    /// Before the first key and after the last it holds their values.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
    std::vector<float> _slopes;
};

void Read(const Value& value, Curve& result);
/// Keys as docs/animation.md gives them. `axis` picks from values that are lists; bare values spread over `length`.
std::vector<Curve::Key> ReadKeys(const Value& value, float length, int axis = 0);

} // namespace Engine
