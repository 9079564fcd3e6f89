#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/physics/PhysicsEnums.h"
#include "platform/physics/RaycastHit.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
class WheelCollider;

// The simulation of one engine. It owns every simulation object; components hold handles
// into it. Each fixed step it takes moved transforms in, runs the wheels, steps once by the
// fixed delta, writes moved bodies back to their transforms, then sends the trigger and
// collision messages gathered during the step. Game code reaches it through Physics.
class PhysicsWorld final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Physics; }
    struct Impl;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the current engine, added to it on first use.
    static PhysicsWorld& Get();
    // The world of the current engine, or nothing when none was made yet.
    static PhysicsWorld* Find();

    void OnFixedStep() override;
    // One step of `seconds`: what OnFixedStep runs with the fixed delta.
    void Simulate(float seconds);
    // Takes transforms moved by game code into the simulation now, not at the next step.
    void SyncTransforms();

    Vector3 gravity() const;
    void set_gravity(Vector3 value);
    bool queriesHitTriggers = true;

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;

    // Queries; see Physics for the contracts. `ignore` leaves one body's colliders out.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                 QueryTriggerInteraction triggers, const Rigidbody* ignore = nullptr);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                    uint32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                         QueryTriggerInteraction triggers);

    // Joints between two simulated bodies, as the ready-made trailer uses them. A joint dies
    // with either body. Returns 0 when either body is not simulated.
    int AddBallJoint(Rigidbody& a, Rigidbody& b, Vector3 worldPivot);
    void RemoveJoint(int joint);
    bool HasJoint(int joint) const;

    // Counts, for tests and benchmarks.
    int colliderCount() const;
    int bodyCount() const;

    // For the physics components themselves.
    bool AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider, bool sendExits);
    bool AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    Rigidbody* AttachedBody(const Collider& collider) const;
    Impl& impl() { return *impl_; }

private:
    void SyncIn();
    void SyncOut();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
