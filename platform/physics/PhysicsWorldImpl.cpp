/*
 * Keeps Bullet's objects in step with the engine's colliders and bodies. BuildShape turns a
 * collider's description into a shape, which then becomes either a child of its body's compound
 * through RebuildBody or an object of its own placed by PlaceStandalone. A body's Bullet frame
 * sits at its centre of mass, so poses go in through BodyTransform and come back through
 * WriteBodyPose. Proxies and components point at each other, so teardown clears both sides, and
 * Bullet lets go of an object before it is freed.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The layers an object stands on: a body's compound stands on those of its colliders.
uint32_t LayerBits(const PhysicsOwner& o) {
    if (o.collider) return 1u << o.collider->collider->gameObject()->layer();
    uint32_t bits = 0;
    for (const ColliderProxy* c : o.body->children) bits |= 1u << c->collider->gameObject()->layer();
    return bits ? bits : 1u << o.body->rigidbody->gameObject()->layer();
}

// Joins the matrix rows of the layers in bits: layers 0 and 3 make 9, which gives masks[0] |
// masks[3]. For a body of mixed layers a pair passes when one child may meet the other side;
// ChildShapesMeet then decides shape by shape.
uint32_t LayersMeeting(uint32_t bits, const uint32_t* masks) {
    uint32_t out = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (bits & (1u << layer)) out |= masks[layer];
    return out;
}

// Within compounds the simulation asks shape by shape; this keeps a body's child colliders
// to the layer matrix one by one.
bool ChildShapesMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* a = static_cast<const ColliderProxy*>(s0->getUserPointer());
    auto* b = static_cast<const ColliderProxy*>(s1->getUserPointer());
    if (!a || !b || !a->layerMasks) return true;
    int la = a->collider->gameObject()->layer(), lb = b->collider->gameObject()->layer();
    return (a->layerMasks[la] & (1u << lb)) != 0;
}

BodyProxy* BodyOfOwner(const PhysicsOwner& o) { return o.collider ? o.collider->body : o.body; }

bool IsTrigger(const PhysicsOwner& o) { return o.collider && o.collider->trigger; }

bool Moves(const PhysicsOwner& o) { return BodyOfOwner(o) || (o.collider && o.collider->character); }

bool IsDynamicSolid(const PhysicsOwner& o) { return o.body && !o.body->rigidbody->isKinematic(); }

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const PhysicsOwner* a = OwnerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsOwner* b = OwnerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    BodyProxy* ba = BodyOfOwner(*a);
    // A trigger on a body would otherwise keep meeting that same body's compound.
    if (ba && ba == BodyOfOwner(*b)) return false;
    if (!(LayersMeeting(LayerBits(*a), layerMasks) & LayerBits(*b))) return false;
    if (IsTrigger(*a) || IsTrigger(*b)) return Moves(*a) || Moves(*b);
    // Solids need a dynamic side: a crate meets a wall, a kinematic lift or a character, but two
    // kinematic bodies, or a character and a wall, make no pair.
    return IsDynamicSolid(*a) || IsDynamicSolid(*b);
}

void ColliderWorldPose(const Collider& c, const ShapeDesc& desc, Vector3& position, Quaternion& rotation) {
    const Transform* t = c.transform();
    position = t->TransformPoint(desc.center);
    rotation = t->rotation();
}

PhysicsWorld::Impl::Impl() {
    std::fill(std::begin(layerMasks), std::end(layerMasks), kAllLayers);
    filter.layerMasks = layerMasks;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // These callbacks are Bullet globals shared by every world in the process, so ChildShapesMeet
    // finds its matrix through the proxy and not through a world.
    gCompoundChildShapePairCallback = &ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
    world.setGravity(btVector3(0, -9.81f, 0));
}

PhysicsWorld::Impl::~Impl() {
    // Constraints refer to the bodies, so they leave first. Components may outlive the world;
    // clearing their handles below keeps them from reaching freed proxies.
    for (auto& [id, j] : joints) world.removeConstraint(j.constraint.get());
    joints.clear();
    for (auto& c : colliders) {
        if (c->object) world.removeCollisionObject(c->object.get());
        if (Transform* t = c->listened.get()) t->RemoveListener(c.get());
        c->collider->world_ = nullptr;
        c->collider->proxy_ = nullptr;
    }
    for (auto& b : bodies) {
        world.removeRigidBody(b->body.get());
        b->rigidbody->world_ = nullptr;
        b->rigidbody->proxy_ = nullptr;
    }
    colliders.clear();
    bodies.clear();
}

BodyProxy* PhysicsWorld::Impl::FindBody(const Collider& c) const {
    // Starts at the collider's own object and goes up. A Rigidbody without a proxy is passed over,
    // so once RemoveBody has cleared one, its colliders find the next body above, or none.
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>())
            if (rb->proxy_) return rb->proxy_;
    return nullptr;
}

bool PhysicsWorld::Impl::BuildShape(ColliderProxy& p, const ShapeDesc& desc, bool onBody) {
    Collider& c = *p.collider;
    Vector3 s = Abs(c.transform()->lossyScale());
    // Kept with its signs, while s is absolute: SyncIn compares it with the transform's scale to
    // tell a plain move from a change that needs a new shape.
    p.builtScale = c.transform()->lossyScale();
    if (!IsFinite(s) || !IsFinite(desc.center)) {
        c.ReportBadShape("A collider's scale or centre is not finite");
        return false;
    }
    switch (desc.kind) {
    case ShapeDesc::Kind::Box: {
        Vector3 half = Vector3::Scale(desc.size, s) * 0.5f;
        if (!IsFinite(half) || half.x <= 0 || half.y <= 0 || half.z <= 0) {
            c.ReportBadShape("A BoxCollider needs a positive, finite size");
            return false;
        }
        auto box = std::make_unique<btBoxShape>(ToBt(half));
        // The margin is taken from inside the box, so it must stay below the smallest half extent:
        // 0.1 gives 0.025, while 0.16 and above give 0.04.
        float minHalf = std::min({half.x, half.y, half.z});
        box->setMargin(std::min(0.04f, minHalf * 0.25f));
        p.volume = half.x * half.y * half.z * 8.0f;
        p.shape = std::move(box);
        return true;
    }
    case ShapeDesc::Kind::Sphere: {
        float r = desc.radius * std::max({s.x, s.y, s.z});
        if (!IsFinite(r) || r <= 0) {
            c.ReportBadShape("A SphereCollider needs a positive, finite radius");
            return false;
        }
        p.shape = std::make_unique<btSphereShape>(r);
        p.volume = 4.18879f * r * r * r;
        return true;
    }
    case ShapeDesc::Kind::Capsule: {
        // The radius follows the larger scale across the axis, the height the scale along it.
        // Radius 0.5 and height 4 along y at scale (1, 2, 3) give r = 1.5 and h = 8.
        int axis = std::clamp(desc.direction, 0, 2);
        float across = 0.0f;
        for (int i = 0; i < 3; ++i)
            if (i != axis) across = std::max(across, s[i]);
        float r = desc.radius * across;
        float h = desc.height * s[axis];
        if (!IsFinite(r) || !IsFinite(h) || r <= 0 || h < 0) {
            c.ReportBadShape("A capsule needs a positive radius and a height that is not negative");
            return false;
        }
        // Bullet's height leaves the round ends out: h = 8 and r = 1.5 leave a cylinder of 5. A
        // height below 2r leaves 0, which is a sphere.
        float cylinder = std::max(0.0f, h - 2.0f * r);
        if (axis == 0) p.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
        else if (axis == 1) p.shape = std::make_unique<btCapsuleShape>(r, cylinder);
        else p.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
        p.volume = 3.14159f * r * r * (cylinder + 1.33333f * r);
        return true;
    }
    case ShapeDesc::Kind::Mesh: {
        // No mesh yet is normal while an object is being put together: nothing to simulate.
        if (!desc.vertices || !desc.triangles || desc.triangles->empty()) return false;
        p.meshVertices.clear();
        for (Vector3 v : *desc.vertices) {
            Vector3 w = Vector3::Scale(v, c.transform()->lossyScale());
            if (!IsFinite(w)) {
                c.ReportBadShape("A MeshCollider's vertices must be finite");
                return false;
            }
            p.meshVertices.insert(p.meshVertices.end(), {w.x, w.y, w.z});
        }
        if (onBody) {
            // Bullet's triangle mesh shape does not suit dynamic bodies, so a solid mesh on a body
            // becomes its convex hull, with hollows filled. The bounds are computed once, after
            // the loop.
            auto hull = std::make_unique<btConvexHullShape>();
            for (size_t i = 0; i + 2 < p.meshVertices.size(); i += 3)
                hull->addPoint(btVector3(p.meshVertices[i], p.meshVertices[i + 1], p.meshVertices[i + 2]), false);
            hull->recalcLocalAabb();
            p.shape = std::move(hull);
        } else {
            // Bullet's array keeps pointers into these buffers and copies nothing, so the proxy
            // must hold both, unchanged, for as long as the shape lives.
            p.meshIndices = *desc.triangles;
            p.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(p.meshIndices.size() / 3), p.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                static_cast<int>(p.meshVertices.size() / 3), p.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
            p.shape = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true);
        }
        btVector3 lo, hi;
        p.shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 d = hi - lo;
        p.volume = static_cast<float>(std::max<btScalar>(d.x() * d.y() * d.z(), 1e-6f));
        return true;
    }
    case ShapeDesc::Kind::Wheel:
    case ShapeDesc::Kind::None:
        return false;
    }
    return false;
}

void PhysicsWorld::Impl::PlaceStandalone(ColliderProxy& p) {
    Vector3 pos;
    Quaternion rot;
    ShapeDesc desc = p.collider->Shape();
    ColliderWorldPose(*p.collider, desc, pos, rot);
    // The vertices are scaled about the transform's origin, so a mesh sits there and not at the
    // described centre.
    if (desc.kind == ShapeDesc::Kind::Mesh) pos = p.collider->transform()->position();
    p.object->setWorldTransform(ToBt(pos, rot));
    p.object->setInterpolationWorldTransform(p.object->getWorldTransform());
    p.boxCurrent = p.object->getBroadphaseHandle() != nullptr;
    if (p.boxCurrent) world.updateSingleAabb(p.object.get());
    p.watch.Capture(*p.collider->transform());
}

// With com (0, -0.5, 0) and no rotation, a transform at (0, 2, 0) puts Bullet's origin at (0, 1.5,
// 0).
btTransform PhysicsWorld::Impl::BodyTransform(const BodyProxy& b, Vector3 position, Quaternion rotation) const {
    return ToBt(position + rotation * b.com, rotation);
}

void PhysicsWorld::Impl::RebuildBody(BodyProxy& b) {
    b.shapeDirty = false;
    Rigidbody& rb = *b.rigidbody;
    const Transform* t = rb.transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    Quaternion inv = Quaternion::Inverse(rot);

    // Centre of mass: as set, or the volume-weighted middle of the solid colliders.
    if (rb.centerOfMass_) {
        b.com = *rb.centerOfMass_;
    } else {
        Vector3 sum;
        float total = 0.0f;
        for (ColliderProxy* c : b.children) {
            Vector3 cp;
            Quaternion cr;
            ColliderWorldPose(*c->collider, c->collider->Shape(), cp, cr);
            // Volumes 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3. Offsets are turned into the
            // body's frame but not divided by its scale.
            sum += (inv * (cp - pos)) * c->volume;
            total += c->volume;
        }
        b.com = total > 0.0f ? sum / total : Vector3();
    }

    btTransform bodyT = BodyTransform(b, pos, rot);
    btTransform invBody = bodyT.inverse();
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    for (size_t i = 0; i < b.children.size(); ++i) {
        ColliderProxy* c = b.children[i];
        Vector3 cp;
        Quaternion cr;
        ShapeDesc desc = c->collider->Shape();
        ColliderWorldPose(*c->collider, desc, cp, cr);
        if (desc.kind == ShapeDesc::Kind::Mesh) cp = c->collider->transform()->position();
        b.compound->addChildShape(invBody * ToBt(cp, cr), c->shape.get());
        c->childIndex = static_cast<int>(i);
    }
    b.compound->recalculateLocalAabb();
    b.body->setWorldTransform(bodyT);
    b.body->setInterpolationWorldTransform(bodyT);
    ApplyBodySettings(b);
    // Cached pairs may hold collision data made for the old children. Before AddBody has put the
    // body in the world there is no handle and nothing to clear.
    if (b.body->getBroadphaseHandle()) {
        world.updateSingleAabb(b.body.get());
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(), &dispatcher);
    }
    b.watch.Capture(*t);
}

void PhysicsWorld::Impl::ApplyBodySettings(BodyProxy& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic_) {
        // setMassProps with 0 marks the body static; the flags, taken before it, are written after
        // it and put kinematic in its place.
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Without shapes there is nothing to derive inertia from, so the body turns like a solid
        // sphere of radius 1: mass 10 gives 4 about each axis.
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(rb.mass_, inertia);
        else inertia = btVector3(1, 1, 1) * (0.4f * rb.mass_);
        body.setMassProps(rb.mass_, inertia);
        body.setCollisionFlags(flags);
        // setActivationState won't leave DISABLE_DEACTIVATION, so a body that stops being
        // kinematic needs the forced call before it can sleep again.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
    }
    body.updateInertiaTensor();
    // Drag removes this share of the speed per second, like exp(-drag * t).
    body.setDamping(1.0f - std::exp(-rb.drag_), 1.0f - std::exp(-rb.angularDrag_));
    uint32_t k = rb.constraints_;
    body.setLinearFactor(btVector3((k & kFreezePositionX) ? 0 : 1, (k & kFreezePositionY) ? 0 : 1, (k & kFreezePositionZ) ? 0 : 1));
    body.setAngularFactor(btVector3((k & kFreezeRotationX) ? 0 : 1, (k & kFreezeRotationY) ? 0 : 1, (k & kFreezeRotationZ) ? 0 : 1));
    if (rb.useGravity_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(world.getGravity());
    } else {
        // The flag is needed as well as the zero: adding a body to the world gives it the world's
        // gravity unless this is set.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    // Keep fast small bodies from tunnelling through thin walls.
    btVector3 lo, hi;
    if (b.compound->getNumChildShapes() > 0) {
        b.compound->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 d = hi - lo;
        btScalar minExtent = std::min({d.x(), d.y(), d.z()});
        body.setCcdMotionThreshold(minExtent * 0.5f);
        body.setCcdSweptSphereRadius(minExtent * 0.4f);
    }
    body.setSleepingThresholds(0.05f, 0.05f);
}

void PhysicsWorld::Impl::ReAddBody(BodyProxy& b) {
    // Constraints point at the body, so they come off before it leaves and go back once it has
    // returned.
    for (int id : b.joints) world.removeConstraint(joints[id].constraint.get());
    world.removeRigidBody(b.body.get());
    ApplyBodySettings(b);
    world.addRigidBody(b.body.get());
    for (int id : b.joints) world.addConstraint(joints[id].constraint.get(), true);
}

void PhysicsWorld::Impl::TeleportBody(BodyProxy& b, Vector3 position, Quaternion rotation) {
    btTransform t = BodyTransform(b, position, rotation);
    b.body->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between its two poses, so the gap is
    // left open there. For a dynamic body it is closed, as a jump is not motion.
    if (!b.rigidbody->isKinematic_) b.body->setInterpolationWorldTransform(t);
    b.body->activate(true);
    world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::Impl::WriteBodyPose(BodyProxy& b) {
    const btTransform& t = b.body->getWorldTransform();
    Quaternion rot = FromBt(t.getRotation());
    Vector3 pos = FromBt(t.getOrigin()) - rot * b.com;
    b.rigidbody->transform()->SetPositionAndRotation(pos, rot);
}

void PhysicsWorld::Impl::RemoveJointsOf(BodyProxy& b) {
    // A copy, because the loop erases from the joint lists of both sides, and one of those is b's
    // own.
    std::vector<int> ids = b.joints;
    for (int id : ids) {
        auto it = joints.find(id);
        if (it == joints.end()) continue;
        world.removeConstraint(it->second.constraint.get());
        for (BodyProxy* side : {it->second.a, it->second.b}) {
            auto& list = side->joints;
            list.erase(std::remove(list.begin(), list.end(), id), list.end());
        }
        joints.erase(it);
    }
}

void PhysicsWorld::Impl::DetachProxy(ColliderProxy& p) {
    if (BodyProxy* b = p.body) {
        auto drop = [](auto& list, auto* item) { list.erase(std::remove(list.begin(), list.end(), item), list.end()); };
        drop(b->attached, &p);
        // By identity, not by cast: this also runs from a collider's own destructor.
        auto& wheels = b->wheels;
        wheels.erase(std::remove_if(wheels.begin(), wheels.end(),
                                    [&](WheelCollider* w) { return static_cast<Collider*>(w) == p.collider; }),
                     wheels.end());
        // A shape without an object is a solid child of the compound. It must leave children
        // before the rebuild, which would otherwise put the departing shape back.
        if (!p.object && p.shape) {
            drop(b->children, &p);
            RebuildBody(*b);
        }
    }
    if (p.object) world.removeCollisionObject(p.object.get());
    if (Transform* t = p.listened.get()) t->RemoveListener(&p);
    if (p.listed) movedColliders.erase(std::find(movedColliders.begin(), movedColliders.end(), &p));
    p.collider->proxy_ = nullptr;
    // The list owns the proxy, so p is destroyed here and nothing may use it afterwards.
    SwapRemove(colliders, &p);
}

}  // namespace engine
