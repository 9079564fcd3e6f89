/*
 * Keeps tyre mark points in a ring and turns them into strip mesh lists. Adding a point checks it,
 * links it to the point it continues, stores it in a free or reused slot and rebuilds the whole
 * mesh; clearing rebuilds too, so the lists match the points. An index handed back is a ring slot,
 * which a later point may take over.
 */
#include "platform/physics/SkidMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"

namespace engine {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

int SkidMarks::AddSkidMark(Vector3 position, Vector3 normal, float opacity, int lastIndex) {
    if (!Finite(position) || !Finite(normal) || !std::isfinite(opacity)) {
        Debug::LogError("SkidMarks.AddSkidMark: position, normal and opacity must be finite", this);
        return -1;
    }
    int capacity = std::max(1, maxMarks);
    Vector3 n = normal.sqrMagnitude() > 0.0f ? normal.normalized() : Vector3::up();
    // The side stays zero until the point has a direction to be square to.
    Point p{position + n * groundOffset, n, Vector3(), std::clamp(opacity, 0.0f, 1.0f), -1};
    if (lastIndex >= 0 && lastIndex < static_cast<int>(points_.size())) {
        const Point& prev = points_[lastIndex];
        Vector3 along = p.position - prev.position;
        // Points within 0.1 mm of each other give no usable direction, so the new one stays
        // unlinked and gets no quad.
        if (along.sqrMagnitude() > 1e-8f) {
            p.previous = lastIndex;
            p.side = Vector3::Cross(along, n).normalized() * (markWidth * 0.5f);
        }
    }
    int index;
    if (static_cast<int>(points_.size()) < capacity) {
        index = static_cast<int>(points_.size());
        points_.push_back(p);
    } else {
        index = next_ % capacity;
        points_[index] = p;
        // A strip that continued from the replaced point now starts afresh.
        for (Point& q : points_)
            if (q.previous == index && &q != &points_[index]) q.previous = -1;
    }
    // With capacity 1024, slot 1023 is followed by slot 0, the oldest.
    next_ = (index + 1) % capacity;
    Rebuild();
    return index;
}

void SkidMarks::Clear() {
    points_.clear();
    next_ = 0;
    Rebuild();
}

void SkidMarks::Rebuild() {
    vertices_.clear();
    opacities_.clear();
    triangles_.clear();
    for (const Point& p : points_) {
        if (p.previous < 0) continue;
        const Point& a = points_[p.previous];
        // A strip's first point has no side of its own and borrows that of the point after it.
        Vector3 aSide = a.side.sqrMagnitude() > 0.0f ? a.side : p.side;
        int base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {a.position - aSide, a.position + aSide, p.position - p.side, p.position + p.side});
        opacities_.insert(opacities_.end(), {a.opacity, a.opacity, p.opacity, p.opacity});
        triangles_.insert(triangles_.end(), {base, base + 2, base + 1, base + 2, base + 3, base + 1});
    }
}

}  // namespace engine
