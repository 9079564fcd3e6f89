// The cast and overlap queries of PhysicsWorld.

#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Rays and sweeps need an end; "no limit" becomes this far.
constexpr float kFarAway = 1.0e5f;

struct RawHit {
    ColliderProxy* proxy;
    btScalar fraction;
    btVector3 point;
    btVector3 normal;
};

class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const QueryFilter& filter, bool all, btVector3 from, btVector3 to)
        : filter_(filter), all_(all), from_(from), to_(to) {}
    std::vector<RawHit> hits;  // every hit, for RaycastAll
    RawHit closest{};          // the nearest, for Raycast (wheels cast several a step: no list)
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* p = ResolveCollider(r.m_collisionObject, child);
        if (!filter_.Accepts(p)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? r.m_hitNormalLocal
                                              : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RawHit h{p, r.m_hitFraction, from_.lerp(to_, r.m_hitFraction), normal.normalized()};
        if (all_) {
            hits.push_back(h);
            return m_closestHitFraction;
        }
        closest = h;
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }

private:
    QueryFilter filter_;
    bool all_;
    btVector3 from_, to_;
};

// A ray's end, as the simulation's own ray test casts it at a convex shape.
class RayEnd final : public btSphereShape {
public:
    RayEnd() : btSphereShape(0) { setMargin(0); }
    // A sphere of no size has its centre as support in every direction; the general case
    // normalises the direction each call only to scale it by nothing.
    btVector3 localGetSupportingVertex(const btVector3&) const override { return btVector3(0, 0, 0); }
};

// The simulation's ray walk over the broadphase, with the same tests in the same order; only
// a convex shape's cast uses RayEnd, which answers exactly as the general sphere of no size.
class RayWalk final : public btBroadphaseRayCallback {
public:
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
        : result_(result) {
        from_.setIdentity();
        from_.setOrigin(from);
        to_.setIdentity();
        to_.setOrigin(to);
        btVector3 dir = (to - from);
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == btScalar(0.f)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (!shape->isConvex()) {
            btCollisionWorld::rayTestSingle(from_, to_, object, shape, object->getWorldTransform(), result_);
            return true;
        }
        btConvexCast::CastResult cast;
        cast.m_fraction = result_.m_closestHitFraction;
        btVoronoiSimplexSolver simplex;
        btSubsimplexConvexCast caster(&end_, static_cast<const btConvexShape*>(shape), &simplex);
        const btTransform& at = object->getWorldTransform();
        if (!caster.calcTimeOfImpact(from_, to_, at, at, cast)) return true;
        if (!(cast.m_normal.length2() > btScalar(0.0001)) || !(cast.m_fraction < result_.m_closestHitFraction)) return true;
        cast.m_normal = from_.getBasis() * cast.m_normal;
        cast.m_normal.normalize();
        btCollisionWorld::LocalRayResult hit(object, nullptr, cast.m_normal, cast.m_fraction);
        result_.addSingleResult(hit, true);
        return true;
    }

private:
    btCollisionWorld::RayResultCallback& result_;
    btTransform from_, to_;
    RayEnd end_;
};

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCallback(const QueryFilter& filter) : filter_(filter) {}
    bool found = false;
    RawHit best{};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* p = ResolveCollider(r.m_hitCollisionObject, child);
        if (!filter_.Accepts(p)) return m_closestHitFraction;
        if (found && r.m_hitFraction >= best.fraction) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        best = RawHit{p, r.m_hitFraction, r.m_hitPointLocal, normal.normalized()};
        found = true;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }

private:
    QueryFilter filter_;
};

class OverlapCallback final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCallback(const QueryFilter& filter, const btCollisionObject* probe) : filter_(filter), probe_(probe) {}
    std::vector<ColliderProxy*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.MayAccept(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() > 0) return 0;
        bool firstIsProbe = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderProxy* p = ResolveCollider(other, firstIsProbe ? index1 : index0);
        if (filter_.Accepts(p) && std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
        return 0;
    }

private:
    QueryFilter filter_;
    const btCollisionObject* probe_;
};

RaycastHit ToHit(const RawHit& raw, float length) {
    RaycastHit hit;
    hit.point = FromBt(raw.point);
    hit.normal = FromBt(raw.normal);
    hit.distance = static_cast<float>(raw.fraction) * length;
    hit.collider = raw.proxy->collider;
    hit.rigidbody = raw.proxy->body ? raw.proxy->body->rigidbody : nullptr;
    hit.transform = hit.rigidbody ? hit.rigidbody->transform() : hit.collider->transform();
    return hit;
}

bool CheckRay(Vector3 origin, Vector3& direction, float& maxDistance, const char* what) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Debug::LogError(std::string("Physics.") + what + ": origin and direction must be finite");
        return false;
    }
    if (direction.sqrMagnitude() < 1e-12f || maxDistance <= 0.0f) return false;
    direction = direction.normalized();
    maxDistance = std::min(maxDistance, kFarAway);
    return true;
}

}  // namespace

bool QueryFilter::MayAccept(const btCollisionObject* object) const {
    if (object == ignoreObject) return false;
    const PhysicsOwner* owner = OwnerOf(object);
    if (!owner) return false;  // nothing to report it as
    if (owner->collider) return Accepts(owner->collider);
    // A body's compound: its children may differ in layer and trigger, but share the body.
    return !(ignoreBody && owner->body && owner->body->rigidbody == ignoreBody);
}

bool QueryFilter::Accepts(const ColliderProxy* p) const {
    if (!p || !p->collider) return false;
    if (p->trigger && !hitTriggers) return false;
    if (ignoreBody && p->body && p->body->rigidbody == ignoreBody) return false;
    int layer = p->collider->gameObject()->layer();
    return (layerMask & (1u << layer)) != 0;
}

ColliderProxy* ResolveCollider(const btCollisionObject* object, int childIndex) {
    const PhysicsOwner* owner = OwnerOf(object);
    if (!owner) return nullptr;
    if (owner->collider) return owner->collider;
    const auto& kids = owner->body->children;
    if (kids.empty()) return nullptr;
    return childIndex >= 0 && childIndex < static_cast<int>(kids.size()) ? kids[childIndex] : kids.front();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers, const Rigidbody* ignore) {
    if (!CheckRay(origin, direction, maxDistance, "Raycast")) return false;
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                        : triggers == QueryTriggerInteraction::Collide;
    filter.ignoreBody = ignore;
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
    RayCallback cb(filter, false, from, to);
    RayWalk walk(from, to, cb);
    impl_->broadphase.rayTest(from, to, walk);
    if (!cb.found) return false;
    hit = ToHit(cb.closest, maxDistance);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    if (!CheckRay(origin, direction, maxDistance, "RaycastAll")) return out;
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                        : triggers == QueryTriggerInteraction::Collide;
    btVector3 from = ToBt(origin), to = ToBt(origin + direction * maxDistance);
    RayCallback cb(filter, true, from, to);
    impl_->world.rayTest(from, to, cb);
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    for (const RawHit& h : cb.hits) out.push_back(ToHit(h, maxDistance));
    return out;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (!CheckRay(origin, direction, maxDistance, "SphereCast")) return false;
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        Debug::LogError("Physics.SphereCast: the radius must be positive and finite");
        return false;
    }
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                        : triggers == QueryTriggerInteraction::Collide;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    SweepCallback cb(filter);
    impl_->world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.found) return false;
    hit = ToHit(cb.best, maxDistance);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (!IsFinite(center) || !(radius > 0.0f) || !std::isfinite(radius)) {
        Debug::LogError("Physics.OverlapSphere: the centre must be finite and the radius positive");
        return out;
    }
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                                        : triggers == QueryTriggerInteraction::Collide;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb(filter, &probe);
    impl_->world.contactTest(&probe, cb);
    for (ColliderProxy* p : cb.found) out.push_back(p->collider);
    return out;
}

}  // namespace engine
