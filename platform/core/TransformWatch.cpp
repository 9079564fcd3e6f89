/*
 * Compares a transform and its parents, link by link, with the local values stored at the last
 * Capture; only a new Capture accepts a change.
 */
#include "platform/core/TransformWatch.h"

#include "platform/core/Transform.h"

namespace engine {
namespace {

bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool Same(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

}  // namespace

bool TransformWatch::Changed(const Transform& t) const {
    const Transform* cur = &t;
    for (const Link& l : links_) {
        // Stored pointers are non-null, so a chain that became shorter returns here before `cur`
        // is dereferenced.
        if (cur != l.transform) return true;
        if (!Same(cur->localPosition(), l.position) || !Same(cur->localRotation(), l.rotation) ||
            !Same(cur->localScale(), l.scale))
            return true;
        cur = cur->parent();
    }
    // A parent left over means the chain grew.
    return cur != nullptr || links_.empty();
}

void TransformWatch::Capture(const Transform& t) {
    links_.clear();
    for (const Transform* cur = &t; cur; cur = cur->parent())
        links_.push_back({cur, cur->localPosition(), cur->localRotation(), cur->localScale()});
}

}  // namespace engine
