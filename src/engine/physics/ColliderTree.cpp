/*
 * Keeps the boxes of colliders in a Bullet tree and answers rays and box queries from it. Both
 * queries walk down only through boxes that pass their test; a ray then meets the exact volume,
 * while a box query returns candidates that the caller must still test. Creation order settles
 * ties and sorts results, so that answers do not depend on the tree's shape.
 */
#include "engine/physics/ColliderTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletTypes.h"

namespace Engine {
namespace {

/// Room round a moved collider, so that most of its next moves leave the tree as it is.
constexpr float Slack = 0.1f;

// The calls are qualified because this overload hides the ones for vectors from plain lookup.
btDbvtVolume ToBullet(const Bounds& box) {
    return btDbvtVolume::FromCE(Engine::ToBullet(box.center), Engine::ToBullet(box.Extents()));
}

/// Visits the colliders whose boxes, and all the boxes above them, pass the test.
template <class Test, class Visit>
void Walk(const btDbvtNode* node, const Test& test, const Visit& visit) {
    // The root is null while the tree is empty.
    if (!node || !test(node->volume)) return;
    // A leaf keeps its data where other nodes keep their children, so this check must come before
    // the descent.
    if (node->isleaf()) return visit(*static_cast<ColliderState*>(node->data));
    for (const btDbvtNode* child : node->childs) Walk(child, test, visit);
}

} // namespace

ColliderTree::ColliderTree() : _tree(std::make_unique<btDbvt>()) {}
ColliderTree::~ColliderTree() = default;

// Bullet leaves the tree alone while the new box fits inside the leaf's stored one; otherwise it
// stores the new box widened by the slack. Stored boxes may therefore be larger than the volumes.
void ColliderTree::Place(ColliderState& state) {
    btDbvtVolume box = ToBullet(state.volume.Enclosure());
    if (state.leaf)
        _tree->update(state.leaf, box, Slack);
    else
        state.leaf = _tree->insert(box, &state);
}

void ColliderTree::Remove(ColliderState& state) {
    if (state.leaf) _tree->remove(std::exchange(state.leaf, nullptr));
}

std::optional<RayHit> ColliderTree::Raycast(const Ray& ray, float maxDistance, LayerMask layers) const {
    Vec3 perMetre;
    // An axis that the ray runs along gets a huge factor instead of a division by zero. A slab
    // from 0.5 to 1.5 beside the origin is then entered at about 5e8, far past the exit of the
    // other axes.
    for (int axis = 0; axis < 3; ++axis)
        perMetre[axis] = std::abs(ray.direction[axis]) < 1e-9f ? 1e9f : 1 / ray.direction[axis];

    const ColliderState* nearest = nullptr;
    // Starts at the limit and shrinks with each nearer hit, so the walk skips boxes that begin
    // beyond the best one so far.
    Volume::Entry best{maxDistance};
    const auto isCrossed = [&](const btDbvtVolume& box) {
        const Vec3 a = (FromBullet(box.Mins()) - 1e-4f - ray.origin) * perMetre;
        const Vec3 b = (FromBullet(box.Maxs()) + 1e-4f - ray.origin) * perMetre;
        const Vec3 in = glm::min(a, b);
        const Vec3 out = glm::max(a, b);
        // Equality passes, so that a collider at the same distance is still visited and the tie
        // can go to the older.
        return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, best.distance});
    };
    Walk(_tree->m_root, isCrossed, [&](const ColliderState& state) {
        if (!layers.Contains(state.layer)) return;
        const auto entry = state.volume.Intersect(ray);
        if (!entry || entry->distance > best.distance) return;
        // The tree's shape goes by addresses in places, so a tie must not be left to it.
        if (nearest && entry->distance == best.distance && nearest->serial < state.serial) return;
        nearest = &state;
        best = *entry;
    });

    if (!nearest) return std::nullopt;
    SceneObject* object = nearest->body ? nearest->body->Object() : nearest->collider.Object();
    return RayHit{&nearest->collider, object, ray.At(best.distance), best.normal, best.distance};
}

// The list is reused, so a caller that is still looping over it must not ask again.
const std::vector<ColliderState*>& ColliderTree::Near(const Bounds& box, LayerMask layers) {
    _found.clear();
    const btDbvtVolume wanted = ToBullet(box);
    const auto isNear = [&](const btDbvtVolume& other) { return Intersect(wanted, other); };
    Walk(_tree->m_root, isNear, [&](ColliderState& state) {
        if (layers.Contains(state.layer)) _found.push_back(&state);
    });
    std::ranges::sort(_found, {}, &ColliderState::serial);
    return _found;
}

} // namespace Engine
