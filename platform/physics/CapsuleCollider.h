#pragma once

#include "platform/physics/Collider.h"

namespace engine {

class TypeRegistry;

// A capsule along one local axis (`direction` 0 x, 1 y, 2 z); `height` runs end to end and is
// never less than the diameter.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value);
    float radius() const { return radius_; }
    void set_radius(float value);
    float height() const { return height_; }
    void set_height(float value);
    int direction() const { return direction_; }
    // 0, 1 or 2; anything else is refused with an error line.
    void set_direction(int value);

    ShapeDesc Shape() const override;

private:
    // Content loading writes the settings below directly, before the object wakes.
    friend void RegisterPhysicsTypes(TypeRegistry&);
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
