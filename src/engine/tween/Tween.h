#pragma once

#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "engine/tween/Curve.h"

namespace Engine {

struct TweenNode;

/// A handle on a running change, made by `Tweens`. It plays whether or not the handle is kept, from the value that it
/// finds when its delay is over. Calls on one that has ended do nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}

    /// `OutQuad` by default.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// For `Tweens::Kill`. The tween ends quietly when its target is destroyed.
    Tween SetTarget(const Tracked* target) const;
    Tween SetId(std::string id) const;
    /// Runs once at the end, and not if the tween is killed.
    Tween OnComplete(Action<> action) const;

    bool IsActive() const;
    /// Leaves the value where it is.
    void Kill() const;

private:
    friend class Sequence;

    std::weak_ptr<TweenNode> _node;
};

/// Tweens and callbacks on one time line. Set a tween's ease and delay before adding it. The sequence ends quietly when
/// the target of one of its tweens is destroyed; an empty one completes at its first step.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last thing appended.
    Sequence Join(const Tween& tween) const;
    Sequence AppendPause(float seconds) const;
    Sequence AppendCall(Action<> action) const;

private:
    Sequence Insert(const Tween& tween, bool isAfter) const;
};

} // namespace Engine
