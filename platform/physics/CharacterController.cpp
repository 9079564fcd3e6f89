/*
 * Moves an upright capsule through the physics world by sweeping it instead of applying forces.
 * Move pushes the capsule out of overlaps, sweeps it up, across and down with SlideAlong, then
 * writes the transform and stores flags and velocity. SimpleMove builds a motion from a speed and
 * gravity and hands it to Move. The stored flags carry over between calls: they decide whether the
 * next move may climb a step and whether a fall starts afresh.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/QueryFilter.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {

// Caps both the push-out passes and the slide sweeps of one call; motion still left after the last
// sweep is dropped.
constexpr int kSlideIterations = 4;

// The nearest solid the capsule would meet, ignoring surfaces it moves away from.
class MoverSweep final : public btCollisionWorld::ConvexResultCallback {
public:
    MoverSweep(const QueryFilter& filter, btVector3 dir) : filter_(filter), dir_(dir) {}
    bool found = false;
    btScalar fraction = 1;
    btVector3 normal;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != filter_.ignoreObject;
    }
    // Returning the closest fraction unchanged rejects a hit without shortening the sweep, so a
    // trigger or filtered collider cannot hide a solid behind it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!filter_.Accepts(ResolveCollider(r.m_hitCollisionObject, child))) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Without this a capsule resting on a floor could not walk: direction (1,0,0) against
        // normal (0,1,0) gives 0, so the floor does not block.
        if (n.dot(dir_) >= 0) return m_closestHitFraction;
        if (found && r.m_hitFraction >= fraction) return m_closestHitFraction;
        found = true;
        fraction = r.m_hitFraction;
        normal = n.normalized();
        m_closestHitFraction = fraction;
        return fraction;
    }

private:
    QueryFilter filter_;
    btVector3 dir_;
};

// Keeps just the deepest overlap of one contact test, so a capsule wedged in a corner is freed
// over several passes, one surface at a time.
class PushOut final : public btCollisionWorld::ContactResultCallback {
public:
    PushOut(const QueryFilter& filter, const btCollisionObject* self) : filter_(filter), self_(self) {}
    btVector3 push{0, 0, 0};
    btScalar deepest = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject) != self_;
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        btScalar d = cp.getDistance();
        if (d >= 0) return 0;
        bool selfFirst = w0->getCollisionObject() == self_;
        const btCollisionObject* other = selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        if (!filter_.Accepts(ResolveCollider(other, selfFirst ? index1 : index0))) return 0;
        // The normal points from the second object toward the first.
        btVector3 n = selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // A distance of -0.1 with normal (0,1,0) gives a push of (0,0.1,0).
        if (-d > deepest) {
            deepest = -d;
            push = n * -d;
        }
        return 0;
    }

private:
    QueryFilter filter_;
    const btCollisionObject* self_;
};

QueryFilter SolidsFor(const CharacterController& c, PhysicsWorld& world, const btCollisionObject* self) {
    QueryFilter f;
    f.hitTriggers = false;
    f.ignoreObject = self;
    f.layerMask = world.impl().layerMasks[c.gameObject()->layer()];
    return f;
}

}  // namespace

void CharacterController::set_center(Vector3 value) {
    center_ = value;
    ShapeChanged();
}

void CharacterController::set_radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CharacterController::set_height(float value) {
    height_ = value;
    ShapeChanged();
}

ShapeDesc CharacterController::Shape() const {
    ShapeDesc s;
    s.kind = ShapeDesc::Kind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = 1;
    return s;
}

// Takes and returns the capsule's centre in world space, and needs a live proxy. The collision
// object itself is moved for each test and stays at the last tested place until Move puts it back
// in step with the transform.
Vector3 CharacterController::Depenetrate(Vector3 position) {
    ColliderProxy* p = proxy();
    btCollisionObject& self = *p->object;
    QueryFilter filter = SolidsFor(*this, *world(), &self);
    for (int i = 0; i < kSlideIterations; ++i) {
        self.setWorldTransform(btTransform(self.getWorldTransform().getRotation(), ToBt(position)));
        PushOut cb(filter, &self);
        world()->impl().world.contactTest(&self, cb);
        if (cb.deepest <= 0) break;
        // The extra hundredth keeps rounding from leaving the same contact barely overlapping: 0.1
        // deep moves 0.101.
        position += FromBt(cb.push) * 1.01f;
    }
    return position;
}

// Flags are added to, never cleared, so one variable gathers the contacts of all the sweeps in a
// move. A vertical sweep ends at its first hit, which keeps a drop from sliding down a slope.
Vector3 CharacterController::SlideAlong(Vector3 position, Vector3 motion, bool vertical, uint32_t& flags) {
    ColliderProxy* p = proxy();
    auto* shape = static_cast<btConvexShape*>(p->shape.get());
    btCollisionObject& self = *p->object;
    btQuaternion rot = self.getWorldTransform().getRotation();
    QueryFilter filter = SolidsFor(*this, *world(), &self);
    // At 45 degrees this is about 0.707; a surface whose normal has at least that y counts as
    // ground.
    float walkable = std::cos(slopeLimit * 0.0174532925f);
    Vector3 remaining = motion;
    for (int i = 0; i < kSlideIterations && remaining.sqrMagnitude() > 1e-12f; ++i) {
        float dist = remaining.magnitude();
        Vector3 dir = remaining / dist;
        MoverSweep cb(filter, ToBt(dir));
        world()->impl().world.convexSweepTest(shape, btTransform(rot, ToBt(position)),
                                             btTransform(rot, ToBt(position + remaining)), cb);
        if (!cb.found) {
            position += remaining;
            break;
        }
        // Stops short by the skin: a hit at half of a 1 unit sweep with skin 0.02 travels 0.48.
        // Nearer than the skin it stays put instead of backing off.
        float travel = std::max(0.0f, static_cast<float>(cb.fraction) * dist - skinWidth);
        position += dir * travel;
        Vector3 n = FromBt(cb.normal);
        if (n.y >= walkable) flags |= kCollidedBelow;
        else if (n.y < -0.5f) flags |= kCollidedAbove;
        else flags |= kCollidedSides;
        if (vertical) break;
        // A slope too steep to walk is a wall: slide along it, never up it.
        if (n.y < walkable) {
            n.y = 0.0f;
            n = n.normalized();
            // A normal pointing straight down has no horizontal part, so there is no direction to
            // slide in.
            if (n.sqrMagnitude() == 0.0f) break;
        }
        remaining = dir * (dist - travel);
        // Removes the part heading into the surface. Motion (1,0,0) against a walkable normal
        // (-0.6,0.8,0) becomes (0.64,0.48,0), which carries the capsule uphill.
        remaining -= n * Vector3::Dot(remaining, n);
    }
    return position;
}

uint32_t CharacterController::Move(Vector3 motion) {
    if (!IsFinite(motion)) {
        Debug::LogError("CharacterController.Move: the motion is not finite; ignored", this);
        return flags_;
    }
    Transform* t = transform();
    float dt = Time::deltaTime();
    ColliderProxy* p = proxy();
    // With no collision object the motion is applied unchecked, and the character counts as
    // airborne.
    if (!p || !p->object) {
        t->set_position(t->position() + motion);
        velocity_ = dt > 0.0f ? motion / dt : Vector3();
        flags_ = kCollidedNone;
        return flags_;
    }
    if (motion.sqrMagnitude() < minMoveDistance * minMoveDistance) return flags_;
    Vector3 start = t->TransformPoint(center_);
    Vector3 pos = Depenetrate(start);
    uint32_t flags = kCollidedNone;
    Vector3 horizontal(motion.x, 0.0f, motion.z);
    bool climb = horizontal.sqrMagnitude() > 1e-12f && stepOffset > 0.0f && isGrounded();
    // Up by the step height (and any upward motion), across, then back down onto the ground.
    float rise = (climb ? stepOffset : 0.0f) + std::max(motion.y, 0.0f);
    float before = pos.y;
    if (rise > 0.0f) pos = SlideAlong(pos, Vector3(0, rise, 0), true, flags);
    // Only the height gained for the step is taken back later. With stepOffset 0.3 under a ceiling
    // that allows 0.1, climbed is 0.1; a motion.y of -0.05 then makes the drop -0.15.
    float climbed = std::max(0.0f, pos.y - before - std::max(motion.y, 0.0f));
    pos = SlideAlong(pos, horizontal, false, flags);
    float drop = -climbed + std::min(motion.y, 0.0f);
    if (drop < 0.0f) pos = SlideAlong(pos, Vector3(0, drop, 0), true, flags);
    t->set_position(t->position() + (pos - start));
    world()->impl().PlaceStandalone(*p);
    // Measured from the distance really covered, push-out included, not from the motion asked for.
    velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3();
    flags_ = flags;
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    if (!IsFinite(speed)) {
        Debug::LogError("CharacterController.SimpleMove: the speed is not finite; ignored", this);
        return isGrounded();
    }
    float dt = Time::deltaTime();
    float g = world() ? world()->gravity().y : -9.81f;
    // On the ground the fall restarts at one frame of gravity, not zero, so the move still presses
    // down and can find the floor. With dt 0.02 and gravity -9.81 that is -0.1962, then -0.3924
    // after a frame in the air.
    fallSpeed_ = isGrounded() ? g * dt : fallSpeed_ + g * dt;
    Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
    if (isGrounded()) fallSpeed_ = 0.0f;
    return isGrounded();
}

}  // namespace engine
