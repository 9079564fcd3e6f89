#pragma once

#include <cstdint>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsEnums.h"

namespace engine {

class TypeRegistry;

// A capsule that moves only when told to: Move sweeps it through the world, stopping at
// what it meets and sliding along it, climbing steps up to `stepOffset` and slopes up to
// `slopeLimit`. It never ends a move inside a solid collider. Forces do not move it, but
// dynamic bodies bump into it and triggers see it.
class CharacterController : public Collider {
public:
    Vector3 center() const { return center_; }
    void set_center(Vector3 value);
    float radius() const { return radius_; }
    void set_radius(float value);
    float height() const { return height_; }
    void set_height(float value);
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;  // degrees
    float skinWidth = 0.02f;
    float minMoveDistance = 0.0f;

    // Moves by `motion` (world units) and reports which sides touched something.
    uint32_t Move(Vector3 motion);
    // Moves at `speed` (units per second, y ignored) with gravity, over this frame's time.
    // True when grounded afterwards.
    bool SimpleMove(Vector3 speed);

    bool isGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    uint32_t collisionFlags() const { return flags_; }
    // The speed of the last move.
    Vector3 velocity() const { return velocity_; }

    ShapeDesc Shape() const override;

private:
    // Content loading writes the settings below directly, before the object wakes.
    friend void RegisterPhysicsTypes(TypeRegistry&);
    Vector3 SlideAlong(Vector3 position, Vector3 motion, bool vertical, uint32_t& flags);
    Vector3 Depenetrate(Vector3 position);

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    uint32_t flags_ = kCollidedNone;
    Vector3 velocity_;
    float fallSpeed_ = 0.0f;
};

}  // namespace engine
