#pragma once

// Private to the physics library.

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/QueryFilter.h"

namespace engine {

class TriggerPairAlgorithm;

// The trigger pairs alive in one world, for the contact tracker to read after a step.
struct TriggerPairList {
    TriggerPairAlgorithm* first = nullptr;
    btNodeStack walk;  // room for walking a body's children, kept between steps
};

// A pair with a trigger only asks whether its shapes overlap, never where or how deep, so
// for boxes and bodies made of boxes it is answered by a separating-axis test instead of
// contact points. The simulation's own algorithm would create and release a manifold for the
// pair, or one for each child of a body near it; this does the same at the same moments,
// left empty, because the solver takes the solid pairs in the order their manifolds stand in
// the dispatcher's list, and that order must not depend on the triggers around them.
class TriggerPairAlgorithm final : public btCollisionAlgorithm {
public:
    // A pair at the top of the pair cache, one side a trigger, both boxes or bodies of boxes.
    static bool Handles(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b);

    TriggerPairAlgorithm(btDispatcher& dispatcher, const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b,
                         TriggerPairList& list);
    ~TriggerPairAlgorithm() override;
    TriggerPairAlgorithm(const TriggerPairAlgorithm&) = delete;
    TriggerPairAlgorithm& operator=(const TriggerPairAlgorithm&) = delete;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Calls touch(c0, c1) for every two colliders that overlapped when the pair was last tested.
    template <class Touch>
    void ForEachTouching(Touch&& touch) const;
    const TriggerPairAlgorithm* next() const { return next_; }

private:
    struct Child {
        btPersistentManifold* manifold = nullptr;  // while the child is near the other side
        bool touching = false;
        bool tested = false;  // in this step's walk
    };
    void ResetChildren(const btCompoundShape& shape);
    void ReleaseChildren();
    void TestChild(const btCollisionObjectWrapper& body, const btCollisionObjectWrapper& other, int index,
                   const btVector3& otherMin, const btVector3& otherMax);

    TriggerPairList& list_;
    TriggerPairAlgorithm* prev_ = nullptr;
    TriggerPairAlgorithm* next_ = nullptr;
    const btCollisionObject* objects_[2];
    int body_ = -1;  // which side is a body's compound, if one is
    btPersistentManifold* manifold_ = nullptr;
    bool touching_ = false;
    std::vector<Child> children_;
    int revision_ = 0;
};

template <class Touch>
void TriggerPairAlgorithm::ForEachTouching(Touch&& touch) const {
    if (body_ < 0) {
        if (touching_) touch(OwnerOf(objects_[0])->collider, OwnerOf(objects_[1])->collider);
        return;
    }
    ColliderProxy* other = OwnerOf(objects_[1 - body_])->collider;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i].touching) continue;
        ColliderProxy* child = ResolveCollider(objects_[body_], static_cast<int>(i));
        if (body_ == 0) touch(child, other);
        else touch(other, child);
    }
}

}  // namespace engine
