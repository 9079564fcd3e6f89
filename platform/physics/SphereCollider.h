#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class TypeRegistry;

// A ball of `radius` around `center`; the largest axis of the transform's scale applies.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value);
    float radius() const { return radius_; }
    void set_radius(float value);

    ShapeDesc Shape() const override;

private:
    // Content loading writes the settings below directly, before the object wakes.
    friend void RegisterPhysicsTypes(TypeRegistry&);
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
