/*
 * Grows and tests an axis-aligned box kept as centre and extents. Edits that move a corner compute
 * both corners first and pass through SetMinMax, which turns them back into the stored form; the
 * tests work on the corners directly.
 */
#include "platform/core/Bounds.h"

#include <algorithm>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
}

void Bounds::Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
    // Taking in two opposite corners is enough, because each axis grows independently.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

// Half goes to each side: an amount of 2 adds 1 to each extent and 2 to the size.
void Bounds::Expand(float amount) { extents_ += Vector3(amount, amount, amount) * 0.5f; }

void Bounds::Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
    // The boxes overlap only if their ranges do on all three axes; a gap on one separates them.
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    // max/min rather than clamp: a box with negative extents must not hit clamp's precondition.
    return Vector3::Max(lo, Vector3::Min(p, hi));
}

}  // namespace engine
