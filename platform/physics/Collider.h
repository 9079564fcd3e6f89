#pragma once

#include "platform/core/Component.h"
#include "platform/physics/ShapeDesc.h"

namespace engine {

class TypeRegistry;

class PhysicsWorld;
class Rigidbody;
struct ColliderProxy;

// Base of every collider. A collider takes part in the simulation while it is enabled and
// its object is active; it then moves with the nearest rigid body in its parents, or stays
// where its transform puts it. Trigger colliders report overlaps instead of pushing back.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);

    // The body this collider moves with while simulated; nothing when static or idle.
    Rigidbody* attachedRigidbody() const;
    // Simulated right now (enabled, active, with a valid shape).
    bool inWorld() const { return proxy_ != nullptr; }

    // The collider's shape, unscaled, in its transform's space.
    virtual ShapeDesc Shape() const = 0;

protected:
    Collider() = default;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroying() override;

    // Subclasses call this after a change of shape so the simulation rebuilds it.
    void ShapeChanged();
    // Reports a bad shape value once per collider.
    void ReportBadShape(const char* what);
    PhysicsWorld* world() const { return world_; }
    ColliderProxy* proxy() const { return proxy_; }

private:
    // Content loading writes the settings below directly, before the object wakes.
    friend void RegisterPhysicsTypes(TypeRegistry&);
    friend class PhysicsWorld;
    void Join();
    void Leave();

    bool enabled_ = true;
    bool isTrigger_ = false;
    bool active_ = false;  // between OnActivated and OnDeactivated
    bool badShapeReported_ = false;
    PhysicsWorld* world_ = nullptr;
    ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
