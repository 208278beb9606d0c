/*
 * Moves tweens through time and edits them through weak handles. A sequence is a node with
 * entries, so `Seek` first applies a node's own change, then hands the time down, counted from
 * each entry's start. `isOver` is the one stop signal, read again after callbacks since they may
 * set it. Setters do nothing once the node is gone.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenNode.h"

namespace Engine {

void TweenNode::Seek(float time) {
    time -= delay;
    if (isOver || time < 0) return;
    // With no duration this is true as soon as the delay has passed, so the division below never
    // meets a zero.
    const bool isDue = time >= duration;

    // Emptied before the call, so the start value is read once, and only after the delay.
    if (begin) apply = std::exchange(begin, nullptr)();
    if (apply) {
        const float share = isDue ? 1 : time / duration;
        // With a delay of 0.5 and a duration of 2, a `time` of 1.5 gives a share of 0.5.
        apply(curve ? curve->Evaluate(share) : Eased(ease, share));
    }
    // By index and by copy: a callback may add to this sequence, or kill it.
    for (size_t i = 0; i < entries.size() && !isOver; ++i) {
        const Entry entry = entries[i];
        // A due sequence sends its entries far past their ends, so rounding in their start times
        // cannot leave one unfinished.
        entry.node->Seek(isDue ? std::numeric_limits<float>::max() : time - entry.start);
    }
    // Set before the callback, which thus sees an inactive tween; one killed during this call
    // skips it.
    if (isDue && !std::exchange(isOver, true)) onComplete();
}

bool TweenNode::HasLostTarget() const {
    if (target.IsSet() && !target.IsAlive()) return true;
    return std::ranges::any_of(entries, [](const Entry& entry) { return entry.node->HasLostTarget(); });
}

Tween Tween::SetEase(Ease ease) const {
    if (auto node = _node.lock()) {
        node->ease = ease;
        // `Seek` prefers a curve, so one left here would hide the new ease.
        node->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (auto node = _node.lock()) node->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (auto node = _node.lock()) node->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetTarget(const Tracked* target) const {
    if (auto node = _node.lock()) node->target = LifetimeOf(target);
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (auto node = _node.lock()) node->id = std::move(id);
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    // Refused once over, so a completion callback cannot replace itself while it runs.
    if (auto node = _node.lock(); node && !node->isOver) node->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    auto node = _node.lock();
    return node && !node->isOver && !node->HasLostTarget();
}

void Tween::Kill() const {
    if (auto node = _node.lock()) node->isOver = true;
}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(tween, true);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(tween, false);
}

Sequence Sequence::AppendPause(float seconds) const {
    return Append(Tweens::Custom(nullptr, seconds, nullptr));
}

Sequence Sequence::AppendCall(Action<> action) const {
    return Append(Tweens::Custom(nullptr, 0, nullptr).OnComplete(std::move(action)));
}

Sequence Sequence::Insert(const Tween& tween, bool isAfter) const {
    auto line = _node.lock();
    auto node = tween._node.lock();
    // The exchange comes last, so only an accepted tween is marked, and one already nested is
    // refused.
    if (!line || !node || node == line || std::exchange(node->isNested, true)) return *this;
    if (isAfter) line->lastAppend = line->duration;
    // Append 0.3 s, join 0.5 s: both start at 0, and the next append starts at 0.5.
    line->duration = std::max(line->duration, line->lastAppend + node->delay + node->duration);
    line->entries.push_back({line->lastAppend, std::move(node)});
    return *this;
}

} // namespace Engine
