#pragma once

#include "platform/core/Vector3.h"

namespace engine {

// An axis-aligned box by centre and half-size (extents).
class Bounds {
public:
    constexpr Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : center_(center), extents_(size * 0.5f) {}

    Vector3 center() const { return center_; }
    void set_center(const Vector3& c) { center_ = c; }
    Vector3 extents() const { return extents_; }
    void set_extents(const Vector3& e) { extents_ = e; }
    Vector3 size() const { return extents_ * 2.0f; }
    void set_size(const Vector3& s) { extents_ = s * 0.5f; }
    Vector3 min() const { return center_ - extents_; }
    Vector3 max() const { return center_ + extents_; }
    // Moving one corner keeps the other where it was.
    void set_min(const Vector3& v) { SetMinMax(v, max()); }
    void set_max(const Vector3& v) { SetMinMax(min(), v); }

    void SetMinMax(const Vector3& min, const Vector3& max);
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size (not the extents) by `amount` on each axis.
    void Expand(float amount);
    void Expand(const Vector3& amount);
    // Faces count as inside.
    bool Contains(const Vector3& point) const;
    // Touching faces count as intersecting.
    bool Intersects(const Bounds& other) const;
    // The point itself when inside, else the nearest point on the box.
    Vector3 ClosestPoint(const Vector3& point) const;

    friend bool operator==(const Bounds& a, const Bounds& b) { return a.center_ == b.center_ && a.extents_ == b.extents_; }
    friend bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

private:
    Vector3 center_;
    Vector3 extents_;
};

}  // namespace engine
