/*
 * Gathers polygons into batches of one ink and texture, and keeps the painting order wherever
 * polygons overlap. The brush hands them over back to front.
 */
#include "engine/ui/paint/UiBatches.h"

namespace Engine {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
           b.min.y < a.min.y + a.size.y;
}

Rect Union(const Rect& a, const Rect& b) {
    const Vec2 low = glm::min(a.min, b.min);
    return {low, glm::max(a.Max(), b.Max()) - low};
}

} // namespace

// Searches from the newest batch back for the earliest match that the box can join without
// slipping under something painted later. A picture may join a batch before some text only if it
// does not overlap that text.
UiBatches::Batch& UiBatches::BatchFor(UiInk ink, const Gl::Texture* texture, const Rect& box) {
    Batch* earliest = nullptr;
    for (size_t i = _count; i-- > 0;) {
        Batch& batch = _batches[i];
        // Tested before the overlap, since within one batch the newcomer is still painted last.
        if (batch.ink == ink && batch.texture == texture) earliest = &batch;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return Overlap(box, other); })) break;
    }
    if (earliest) return *earliest;

    // Batches past `_count` are reused, and clearing them keeps their memory.
    if (_count == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_count++];
    batch.ink = ink;
    batch.texture = texture;
    batch.vertices.clear();
    batch.covered.clear();
    return batch;
}

void UiBatches::Add(UiInk ink, const Gl::Texture* texture, std::span<const UiVertex> polygon) {
    if (polygon.size() < 3) return;
    Rect box{polygon.front().position, {}};
    for (const UiVertex& vertex : polygon) box = Union(box, {vertex.position, {}});

    Batch& batch = BatchFor(ink, texture, box);
    // Splits the convex polygon into a fan: five corners give 0 1 2, 0 2 3 and 0 3 4.
    for (size_t i = 2; i < polygon.size(); ++i)
        batch.vertices.insert(batch.vertices.end(), {polygon[0], polygon[i - 1], polygon[i]});
    // The letters of a word count as one box, which keeps the search short.
    if (ink == UiInk::Text && !batch.covered.empty() && Overlap(box, batch.covered.back()))
        batch.covered.back() = Union(batch.covered.back(), box);
    else
        batch.covered.push_back(box);
}

} // namespace Engine
