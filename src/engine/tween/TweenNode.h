#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

/// The state behind a `Tween` or a `Sequence`.
struct TweenNode {
    struct Entry {
        float start = 0;
        std::shared_ptr<TweenNode> node;
    };

    /// Brings it to `time` seconds after its creation or, in a sequence, after its place on the time line.
    void Seek(float time);
    bool HasLostTarget() const;

    Handle target;
    std::string id;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    std::function<Tweens::Applier()> begin;
    Tweens::Applier apply;
    Action<> onComplete;

    std::vector<Entry> entries;
    float lastAppend = 0;

    float age = 0;
    bool isNested = false;
    bool isOver = false;
};

} // namespace Engine
