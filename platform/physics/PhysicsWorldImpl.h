#pragma once

// The simulation state of a PhysicsWorld. Private to the physics library.

#include <map>
#include <memory>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SimulationWorld.h"
#include "platform/physics/TriggerDispatcher.h"

namespace engine {

// Decides which pairs of simulation objects are tested at all: the layer matrix, and the
// rule that a pair needs something that moves (two static colliders never meet).
struct PairFilter final : btOverlapFilterCallback {
    const uint32_t* layerMasks = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct Joint {
    std::unique_ptr<btTypedConstraint> constraint;
    BodyProxy* a = nullptr;
    BodyProxy* b = nullptr;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration config;
    TriggerDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SimulationWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    uint32_t layerMasks[32];
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::map<int, Joint> joints;
    int nextJoint = 1;
    ContactTracker contacts;
    // Lists a step builds, kept with their room between steps.
    std::vector<WheelCollider*> wheelList;
    std::vector<Collider*> rescaledList;
    // Colliders with objects of their own whose transforms may have moved since the last sync.
    std::vector<ColliderProxy*> movedColliders;
    std::vector<std::pair<int, BodyProxy*>> movedList;  // with their depth in the hierarchy

    BodyProxy* FindBody(const Collider& c) const;
    bool BuildShape(ColliderProxy& p, const ShapeDesc& desc, bool onBody);
    void PlaceStandalone(ColliderProxy& p);
    void RebuildBody(BodyProxy& b);
    void ApplyBodySettings(BodyProxy& b);
    void ReAddBody(BodyProxy& b);
    void TeleportBody(BodyProxy& b, Vector3 position, Quaternion rotation);
    btTransform BodyTransform(const BodyProxy& b, Vector3 position, Quaternion rotation) const;
    void WriteBodyPose(BodyProxy& b);
    void DetachProxy(ColliderProxy& p);
    void RemoveJointsOf(BodyProxy& b);
};

// Removes `item` from a list kept in slot order, moving the last entry into its slot.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T* item) {
    size_t slot = item->slot;
    if (slot >= list.size() || list[slot].get() != item) return;
    if (slot + 1 != list.size()) {
        list[slot] = std::move(list.back());
        list[slot]->slot = slot;
    }
    list.pop_back();
}

// The world pose of a collider's shape centre.
void ColliderWorldPose(const Collider& c, const ShapeDesc& desc, Vector3& position, Quaternion& rotation);

}  // namespace engine
