#pragma once

// The simulation objects behind the physics components. Private to the physics library.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ShapeDesc.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/TransformListener.h"
#include "platform/core/TransformWatch.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;
struct BodyProxy;
struct ColliderProxy;

// What every simulation object's user pointer holds: the typed way back to its owner.
// Exactly one of the two is set.
struct PhysicsOwner {
    ColliderProxy* collider = nullptr;  // an object of its own: static, trigger or mover
    BodyProxy* body = nullptr;          // a body's compound of colliders
};

inline const PhysicsOwner* OwnerOf(const btCollisionObject* o) {
    return o ? static_cast<const PhysicsOwner*>(o->getUserPointer()) : nullptr;
}

// A collider with an object of its own listens to its transform, so a step visits only the
// colliders that may have moved (the world's list of them) instead of asking every one.
struct ColliderProxy final : TransformListener {
    void OnTransformChanged(const Transform& t) override {
        // A transform replaced by one of another kind hands its listeners over and tells them.
        if (&t != listened.get()) listened = const_cast<Transform*>(&t);
        if (listed || !movedList) return;
        listed = true;
        movedList->push_back(this);
    }

    Collider* collider = nullptr;
    ShapeDesc::Kind kind = ShapeDesc::Kind::None;
    BodyProxy* body = nullptr;  // the body it moves with, if any
    bool trigger = false;
    bool character = false;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btCollisionObject> object;  // when not a child of a body's compound
    PhysicsOwner owner;
    TransformWatch watch;
    // The transform it listens to; read as empty once that is gone, so a collider freed with
    // its object does not reach back into it.
    Ref<Transform> listened;
    std::vector<ColliderProxy*>* movedList = nullptr;  // where it goes when it may have moved
    bool listed = false;                               // on that list now
    Vector3 builtScale;
    float volume = 0.0f;
    const uint32_t* layerMasks = nullptr;  // the world's layer matrix
    // Its object's broadphase box matches its pose: set when placing it updates the box, so
    // a step need not work the box out again (a character's pose is also set while it moves).
    bool boxCurrent = false;
    int childIndex = -1;  // in the body's compound
    size_t slot = 0;      // in the world's list
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> children;  // compound children, in child order
    std::vector<ColliderProxy*> attached;  // every collider moving with the body
    std::vector<WheelCollider*> wheels;
    std::vector<int> joints;
    PhysicsOwner owner;
    TransformWatch watch;
    Vector3 com;  // in the transform's space, unscaled
    // Velocities as the last step began: a contact's impact speed is gone once it is solved.
    btVector3 linearBeforeStep{0, 0, 0};
    btVector3 angularBeforeStep{0, 0, 0};
    bool shapeDirty = true;
    size_t slot = 0;
};

}  // namespace engine
