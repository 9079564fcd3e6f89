/*
 * Keeps a capsule's dimensions and axis, calls ShapeChanged after each accepted set, and hands
 * them out as a ShapeDesc. Radius and height are stored unchecked.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Debug.h"

namespace engine {

void CapsuleCollider::set_center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::set_radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::set_height(float value) {
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::set_direction(int value) {
    // The early return also skips ShapeChanged, so a refused value does not disturb the existing
    // shape.
    if (value < 0 || value > 2) {
        Debug::LogError("CapsuleCollider.direction must be 0 (x), 1 (y) or 2 (z); kept as it was", this);
        return;
    }
    direction_ = value;
    ShapeChanged();
}

ShapeDesc CapsuleCollider::Shape() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

}  // namespace engine
