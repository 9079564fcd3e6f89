/*
 * Keeps a box's centre and edge lengths, calls ShapeChanged after every set, and hands them out as
 * a ShapeDesc.
 */
#include "platform/physics/BoxCollider.h"

namespace engine {

void BoxCollider::set_center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::set_size(Vector3 value) {
    size_ = value;
    ShapeChanged();
}

ShapeDesc BoxCollider::Shape() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

}  // namespace engine
