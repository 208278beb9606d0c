/*
 * Owns the running tweens in one list and advances them frame by frame. Handles refer to nodes
 * weakly, so a node lives until `Step` drops it, or longer as an entry of a sequence. Killing only
 * marks nodes, which leaves the list intact while `Step` walks it.
 */
#include "engine/tween/Tweens.h"

#include "engine/base/Static.h"
#include "engine/tween/TweenNode.h"

namespace Engine::Tweens {
namespace {

/// In order of creation, so that of two tweens on one value the later shows.
struct Running : std::vector<std::shared_ptr<TweenNode>> {};

template <class Test>
void KillWhere(TweenNode& node, const Test& test) {
    if (test(node)) node.isOver = true;
    for (const TweenNode::Entry& entry : node.entries) KillWhere(*entry.node, test);
}

bool Drives(const TweenNode& node, Handle target) {
    const auto drives = [target](const TweenNode::Entry& entry) { return Drives(*entry.node, target); };
    return !node.isOver && (node.target == target || std::ranges::any_of(node.entries, drives));
}

} // namespace

Tween Custom(const Tracked* target, float duration, std::function<Applier()> begin) {
    auto& node = Static<Running>().emplace_back(std::make_shared<TweenNode>());
    node->target = LifetimeOf(target);
    node->duration = std::max(duration, 0.0f);
    node->begin = std::move(begin);
    return Tween(node);
}

Sequence NewSequence() {
    return Sequence(Static<Running>().emplace_back(std::make_shared<TweenNode>()));
}

void Kill(const Tracked* target) {
    if (!target) return;
    for (const auto& running : Static<Running>())
        KillWhere(*running, [target](const TweenNode& node) { return node.target == target->Lifetime(); });
}

void Kill(std::string_view id) {
    // Tweens without an id hold an empty one, and would all match.
    if (id.empty()) return;
    for (const auto& running : Static<Running>())
        KillWhere(*running, [id](const TweenNode& node) { return node.id == id; });
}

bool IsAnimating(const Tracked* target) {
    return target && std::ranges::any_of(Static<Running>(), [target](const auto& node) {
               // A nested tween can stay listed until the next `Step`; it counts only through its
               // sequence.
               return !node->isNested && Drives(*node, target->Lifetime());
           });
}

void Step(float seconds) {
    Running& running = Static<Running>();
    // What a callback starts has its first step in the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the node itself, which stays put when a callback makes the list grow.
        TweenNode& node = *running[i];
        if (node.isNested) continue;
        // Marked before `Seek`, which then returns without applying or completing anything.
        if (node.HasLostTarget()) node.isOver = true;
        node.Seek(node.age += seconds);
    }
    // Nested nodes leave the list too, as their sequence now holds and seeks them.
    std::erase_if(running, [](const auto& node) { return node->isOver || node->isNested; });
}

} // namespace Engine::Tweens
