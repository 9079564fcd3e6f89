/*
 * Holds a ball's centre and radius, calls ShapeChanged after each set, and describes the ball as a
 * ShapeDesc on request.
 */
#include "platform/physics/SphereCollider.h"

namespace engine {

void SphereCollider::set_center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::set_radius(float value) {
    radius_ = value;
    ShapeChanged();
}

ShapeDesc SphereCollider::Shape() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

}  // namespace engine
