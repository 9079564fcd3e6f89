#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class TypeRegistry;

// A box, `size` edge lengths around `center`, in the transform's space.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value);
    Vector3 size() const { return size_; }
    // Sizes must be positive and finite; a bad size keeps the collider out of the simulation.
    void set_size(Vector3 value);

    ShapeDesc Shape() const override;

private:
    // Content loading writes the settings below directly, before the object wakes.
    friend void RegisterPhysicsTypes(TypeRegistry&);
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
