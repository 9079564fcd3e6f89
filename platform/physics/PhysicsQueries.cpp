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

// A hit in simulation terms: `fraction` runs from 0 at the start of the cast to 1 at its end, and
// ToHit turns it into a distance. The proxy is not null, because Accepts refuses null before a hit
// is stored.
struct RawHit {
    ColliderProxy* proxy;
    btScalar fraction;
    btVector3 point;
    btVector3 normal;
};

// Collects ray hits in one of two ways: with `all` it lists them and leaves the closest fraction
// alone, otherwise it keeps one hit and shortens the ray to it.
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
        // For a body's compound Bullet passes the child's index in the triangle field. For a mesh
        // it is a real triangle index, which does no harm since ResolveCollider ignores it for an
        // object with its own collider.
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* p = ResolveCollider(r.m_collisionObject, child);
        // A refused hit must leave the fraction as it was, or a trigger or filtered layer would
        // hide what lies behind it.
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

// Where the ray segment from + t * (to - from), t in [0, 1], enters the box [lo, hi]; false
// when it misses it.
bool EntersBox(const btVector3& from, const btVector3& to, const btVector3& lo, const btVector3& hi, btScalar& entry) {
    // Starting at 0 and 1 confines the answer to the segment, so a ray that begins inside the box
    // enters at 0.
    btScalar near = 0.0f, far = 1.0f;
    for (int i = 0; i < 3; ++i) {
        btScalar d = to[i] - from[i];
        // Parallel to this pair of faces: there is no crossing to divide for, so the ray is either
        // between them all the way or misses.
        if (d == btScalar(0.0)) {
            if (from[i] < lo[i] || from[i] > hi[i]) return false;
            continue;
        }
        // With x going from 0 to 10 and the box from 4 to 6, t0 is 0.4 and t1 is 0.6. Going from
        // 10 to 0 they come out as 0.6 and 0.4, hence the swap.
        btScalar t0 = (lo[i] - from[i]) / d, t1 = (hi[i] - from[i]) / d;
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return false;
    }
    entry = near;
    return true;
}

// The simulation's ray walk over the broadphase, with the same answer: the nearest hit, and
// of equal ones the first the walk meets. Non-convex shapes are tested as the walk meets them.
// A convex shape's cast, the costly part, waits until the walk is done; then the casts run in
// the order the ray enters their shapes' boxes, so the nearest hit is usually found first, and
// a later cast stops as soon as it can no longer beat it (see Cast).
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
            // The broadphase multiplies by these inverses, so a zero component gets a huge number
            // in place of a division by zero.
            m_rayDirectionInverse[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        // The direction has unit length here, so this is the ray's length, in the same units as
        // the box distances the broadphase compares it with.
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Counts filtered objects too; only the relative order matters, for settling ties.
        const int order = met_++;
        // An object met now cannot be nearer than a hit at the very start, and a tie goes to the
        // one met earlier.
        if (result_.m_closestHitFraction == btScalar(0.f)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (!shape->isConvex()) {
            // The test reports straight to the callback, so a drop in the closest fraction is the
            // only sign that this object took the lead.
            const btScalar before = result_.m_closestHitFraction;
            btCollisionWorld::rayTestSingle(from_, to_, object, shape, object->getWorldTransform(), result_);
            if (result_.m_closestHitFraction < before) bestOrder_ = order;
            return true;
        }
        // With the list full the object is cast at once. The answer stays the same, because MayWin
        // settles ties by walk order and not by cast order; only the chance to skip work is
        // smaller.
        if (waiting_ == kWaitingRoom) {
            Cast(object, order);
            return true;
        }
        btVector3 lo, hi;
        shape->getAabb(object->getWorldTransform(), lo, hi);
        btScalar entry;
        // Missing the box does not drop the object: the box decides only when it is cast, not
        // whether. The value 2 lies past every real entry, which is at most 1.
        if (!EntersBox(from_.getOrigin(), to_.getOrigin(), lo, hi, entry)) entry = 2.0f;  // last
        waitingList_[waiting_++] = {object, entry, order};
        // Insertion sort: after 0.2 and 0.5, an entry of 0.3 swaps once and stops. The strict
        // comparison leaves equal entries in walk order.
        for (int i = waiting_ - 1; i > 0 && waitingList_[i].entry < waitingList_[i - 1].entry; --i)
            std::swap(waitingList_[i], waitingList_[i - 1]);
        return true;
    }

    // Casts what waits; call once the broadphase walk is done.
    void Finish() {
        for (int i = 0; i < waiting_; ++i) Cast(waitingList_[i].object, waitingList_[i].order);
        waiting_ = 0;
    }

private:
    struct Waiting {
        btCollisionObject* object;
        btScalar entry;
        int order;
    };
    static constexpr int kWaitingRoom = 16;

    // Whether a cast that reached `fraction` may still be kept: nearer than the best hit, or as
    // near and met before it.
    bool MayWin(btScalar fraction, int order) const {
        // With the best hit at 0.4 and order 3, a cast reaching 0.4 wins with order 1 and loses
        // with order 5.
        const btScalar best = result_.m_closestHitFraction;
        return fraction < best || (fraction == best && order < bestOrder_);
    }

    // The library's sub-simplex cast of the ray end at a convex shape, step for step, with one
    // addition: the fraction it reaches only ever grows, so once it cannot win the cast stops.
    void Cast(btCollisionObject* object, int order) {
        // The cast to a convex shape relies on process having sent every other kind to
        // rayTestSingle.
        const auto& shape = *static_cast<const btConvexShape*>(object->getCollisionShape());
        const btTransform& at = object->getWorldTransform();
        btConvexCast::CastResult settings;
        btVoronoiSimplexSolver simplex;
        simplex.reset();
        // The motion of the ray's end relative to the shape. The shape stands still during a
        // query, so its own part comes to zero and r is the whole ray.
        const btVector3 r = (to_.getOrigin() - from_.getOrigin()) - (at.getOrigin() - at.getOrigin());
        btScalar lambda = btScalar(0.);
        btTransform endAt = from_, shapeAt = at;
        // The ray's end is a point, the support of the library's sphere of no size in every
        // direction; the library would normalise the direction each time to scale it by nothing.
        const btVector3 none(0, 0, 0);
        btVector3 supEnd = from_(none);
        // A vector times a matrix uses the transpose, which turns the world direction into the
        // shape's space, where the support function expects it.
        btVector3 supShape = at(shape.localGetSupportingVertex(r * at.getBasis()));
        // v leads from the shape to the ray's moving point. The loop moves that point forward
        // until v has all but vanished, which means it has reached the surface.
        btVector3 v = supEnd - supShape;
        btVector3 n(btScalar(0.), btScalar(0.), btScalar(0.));
        btScalar dist2 = v.length2();
        int maxIter = settings.m_subSimplexCastMaxIterations;
        // The iteration count bounds the loop should rounding keep the distance from ever falling
        // below the limit.
        while ((dist2 > settings.m_subSimplexCastEpsilon) && maxIter--) {
            supEnd = endAt(none);
            supShape = shapeAt(shape.localGetSupportingVertex(v * shapeAt.getBasis()));
            btVector3 w = supEnd - supShape;
            const btScalar VdotW = v.dot(w);
            if (lambda > btScalar(1.0)) return;
            // A positive product means the plane through the support point, square to v, still
            // separates the point from the shape, so the ray can move up to that plane without
            // passing a hit.
            if (VdotW > btScalar(0.)) {
                const btScalar VdotR = v.dot(r);
                // The ray runs along the plane or away from it, so it never reaches the shape.
                if (VdotR >= -(SIMD_EPSILON * SIMD_EPSILON)) return;
                // VdotR is negative here, so lambda grows: a VdotW of 2 and a VdotR of -10 add
                // 0.2.
                lambda = lambda - VdotW / VdotR;
                if (!MayWin(lambda, order)) return;
                endAt.getOrigin().setInterpolate3(from_.getOrigin(), to_.getOrigin(), lambda);
                shapeAt.getOrigin().setInterpolate3(at.getOrigin(), at.getOrigin(), lambda);
                w = supEnd - supShape;
                // The last separating direction becomes the hit normal; it points out of the
                // shape, towards the ray.
                n = v;
            }
            // A point already in the simplex adds nothing and would make it degenerate.
            if (!simplex.inSimplex(w)) simplex.addVertex(w, supEnd, supShape);
            // Replaces v with the closest point of the simplex to the origin. When the solver
            // finds no valid one, the distance counts as zero and the loop ends with lambda where
            // it stands.
            if (simplex.closest(v)) dist2 = v.length2();
            else dist2 = btScalar(0.);
        }
        // n is still zero if the ray never had to advance, as when it starts inside the shape. The
        // zero normal then fails the next test, so such a ray does not hit that shape.
        btVector3 normal = n.length2() >= (SIMD_EPSILON * SIMD_EPSILON) ? n.normalized() : btVector3(0, 0, 0);
        // Motion away from the normal, or a touch: no hit.
        if (normal.dot(r) >= -settings.m_allowedPenetration) return;
        if (!(normal.length2() > btScalar(0.0001)) || !MayWin(lambda, order)) return;
        normal = from_.getBasis() * normal;
        normal.normalize();
        // There is no shape info because a convex object has no children to tell apart.
        btCollisionWorld::LocalRayResult hit(object, nullptr, normal, lambda);
        result_.addSingleResult(hit, true);
        // Later casts need this order to settle ties against this hit.
        bestOrder_ = order;
    }

    btCollisionWorld::RayResultCallback& result_;
    btTransform from_, to_;
    int met_ = 0;
    // At -1 no order is lower, so until something is hit a cast that reaches exactly 1 does not
    // count.
    int bestOrder_ = -1;  // the walk order of the nearest hit so far
    Waiting waitingList_[kWaitingRoom];
    int waiting_ = 0;
};

// Keeps the nearest accepted hit of a swept shape.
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
        // Of equal fractions the first one reported stays.
        if (found && r.m_hitFraction >= best.fraction) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Despite its name, Bullet's m_hitPointLocal is in world space here, so unlike the normal
        // it needs no rotation.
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
        // Bullet also reports points that are close but still apart; a positive distance is such a
        // gap, not an overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the two objects in either order, so the probe is recognised by its
        // address, and the child index is taken from the other side.
        bool firstIsProbe = w0->getCollisionObject() == probe_;
        const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        ColliderProxy* p = ResolveCollider(other, firstIsProbe ? index1 : index0);
        // One collider can give several contact points but is listed once.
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

// Besides checking, it rewrites the caller's direction to unit length and limits the distance, so
// callers must build the end point afterwards. Infinity is accepted as a distance and only NaN is
// refused.
bool CheckRay(Vector3 origin, Vector3& direction, float& maxDistance, const char* what) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance)) {
        Debug::LogError(std::string("Physics.") + what + ": origin and direction must be finite");
        return false;
    }
    // The limit is on the squared length, so directions shorter than about 1e-6 count as zero.
    // These cases find nothing and log nothing.
    if (direction.sqrMagnitude() < 1e-12f || maxDistance <= 0.0f) return false;
    direction = direction.normalized();
    maxDistance = std::min(maxDistance, kFarAway);
    return true;
}

}  // namespace

// The early test for a whole object, before any exact shape test. For an object with a single
// collider it is the full answer; for a compound, Accepts must still judge the child that was hit.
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
    // The default mask has bit 2 clear, so for layer 2 the test is mask & 4, which is 0, and the
    // collider is refused.
    return (layerMask & (1u << layer)) != 0;
}

// Finds the collider behind a hit. A missing or out-of-range child index falls back to the body's
// first child, so the hit is still reported against that body.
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
    // Goes to the broadphase directly, so that RayWalk and not the world decides when each shape
    // is tested.
    impl_->broadphase.rayTest(from, to, walk);
    // Convex shapes are still waiting at this point; without this call their hits would be
    // missing.
    walk.Finish();
    // On a miss the caller's `hit` is left untouched.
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
    // The callback never shortens the ray in this mode, so the world's own walk is used; a mesh
    // crossed twice can appear twice.
    impl_->world.rayTest(from, to, cb);
    // Hits arrive in walk order, not by distance. Equal fractions end up in no particular order.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RawHit& a, const RawHit& b) { return a.fraction < b.fraction; });
    for (const RawHit& h : cb.hits) out.push_back(ToHit(h, maxDistance));
    return out;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (!CheckRay(origin, direction, maxDistance, "SphereCast")) return false;
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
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
    // The fraction applies to the path of the sphere's centre, so the distance is the centre's
    // travel, while the point lies on the surface that was hit.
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
    // A temporary object that is never added to the world. The callback gets its address to tell
    // it from what it touches.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb(filter, &probe);
    impl_->world.contactTest(&probe, cb);
    for (ColliderProxy* p : cb.found) out.push_back(p->collider);
    return out;
}

}  // namespace engine
