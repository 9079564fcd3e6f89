#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

int LayerOf(const PhysicsOwner& o) {
    if (o.collider) return o.collider->collider->gameObject()->layer();
    return o.body->rigidbody->gameObject()->layer();
}

BodyProxy* BodyOfOwner(const PhysicsOwner& o) { return o.collider ? o.collider->body : o.body; }

bool IsTrigger(const PhysicsOwner& o) { return o.collider && o.collider->trigger; }

bool Moves(const PhysicsOwner& o) { return BodyOfOwner(o) || (o.collider && o.collider->character); }

bool IsDynamicSolid(const PhysicsOwner& o) { return o.body && !o.body->rigidbody->isKinematic(); }

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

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

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const PhysicsOwner* a = OwnerOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsOwner* b = OwnerOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return true;
    BodyProxy* ba = BodyOfOwner(*a);
    if (ba && ba == BodyOfOwner(*b)) return false;
    int la = LayerOf(*a), lb = LayerOf(*b);
    if (!(layerMasks[la] & (1u << lb))) return false;
    if (IsTrigger(*a) || IsTrigger(*b)) return Moves(*a) || Moves(*b);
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
    world.setGravity(btVector3(0, -9.81f, 0));
}

PhysicsWorld::Impl::~Impl() {
    for (auto& [id, j] : joints) world.removeConstraint(j.constraint.get());
    joints.clear();
    for (auto& c : colliders) {
        if (c->object) world.removeCollisionObject(c->object.get());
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
    for (const Transform* t = c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>())
            if (rb->proxy_) return rb->proxy_;
    return nullptr;
}

bool PhysicsWorld::Impl::BuildShape(ColliderProxy& p, const ShapeDesc& desc, bool onBody) {
    Collider& c = *p.collider;
    Vector3 s = Abs(c.transform()->lossyScale());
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
            auto hull = std::make_unique<btConvexHullShape>();
            for (size_t i = 0; i + 2 < p.meshVertices.size(); i += 3)
                hull->addPoint(btVector3(p.meshVertices[i], p.meshVertices[i + 1], p.meshVertices[i + 2]), false);
            hull->recalcLocalAabb();
            p.shape = std::move(hull);
        } else {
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
    if (desc.kind == ShapeDesc::Kind::Mesh) pos = p.collider->transform()->position();
    p.object->setWorldTransform(ToBt(pos, rot));
    p.object->setInterpolationWorldTransform(p.object->getWorldTransform());
    if (p.object->getBroadphaseHandle()) world.updateSingleAabb(p.object.get());
    p.watch.Capture(*p.collider->transform());
}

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
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(rb.mass_, inertia);
        else inertia = btVector3(1, 1, 1) * (0.4f * rb.mass_);
        body.setMassProps(rb.mass_, inertia);
        body.setCollisionFlags(flags);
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
    for (int id : b.joints) world.removeConstraint(joints[id].constraint.get());
    world.removeRigidBody(b.body.get());
    ApplyBodySettings(b);
    world.addRigidBody(b.body.get());
    for (int id : b.joints) world.addConstraint(joints[id].constraint.get(), true);
}

void PhysicsWorld::Impl::TeleportBody(BodyProxy& b, Vector3 position, Quaternion rotation) {
    btTransform t = BodyTransform(b, position, rotation);
    b.body->setWorldTransform(t);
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
        if (!p.object && p.shape) {
            drop(b->children, &p);
            RebuildBody(*b);
        }
    }
    if (p.object) world.removeCollisionObject(p.object.get());
    p.collider->proxy_ = nullptr;
    SwapRemove(colliders, &p);
}

// --- PhysicsWorld ----------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().AddSystem<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Engine::Current().GetSystem<PhysicsWorld>(); }

void PhysicsWorld::OnFixedStep() { Simulate(Time::fixedDeltaTime()); }

void PhysicsWorld::Simulate(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) return;
    Impl& w = *impl_;
    SyncIn();
    // Wheels push their bodies before the step, from the poses the step starts from.
    std::vector<WheelCollider*> wheels;
    for (auto& b : w.bodies)
        for (WheelCollider* wheel : b->wheels) wheels.push_back(wheel);
    for (WheelCollider* wheel : wheels)
        if (wheel->proxy_) wheel->Simulate(*this, seconds);
    for (auto& b : w.bodies) {
        b->linearBeforeStep = b->body->getLinearVelocity();
        b->angularBeforeStep = b->body->getAngularVelocity();
    }
    w.world.stepSimulation(seconds, 0);
    SyncOut();
    w.contacts.Collect(w.dispatcher);
    w.contacts.Dispatch();
}

void PhysicsWorld::SyncTransforms() { SyncIn(); }

void PhysicsWorld::SyncIn() {
    Impl& w = *impl_;
    for (auto& bp : w.bodies) {
        BodyProxy& b = *bp;
        Rigidbody& rb = *b.rigidbody;
        if (b.shapeDirty) w.RebuildBody(b);
        const Transform& t = *rb.transform();
        bool moved = b.watch.Changed(t);
        if (rb.movePosition_ || rb.moveRotation_) {
            Vector3 pos = rb.movePosition_ ? *rb.movePosition_ : rb.position();
            Quaternion rot = rb.moveRotation_ ? *rb.moveRotation_ : rb.rotation();
            if (moved) {
                // Game code placed the object too; its placement is the start of the move.
                w.TeleportBody(b, t.position(), t.rotation());
                b.body->setInterpolationWorldTransform(b.body->getWorldTransform());
            }
            w.TeleportBody(b, pos, rot);
            if (!rb.isKinematic_) {
                rb.movePosition_.reset();
                rb.moveRotation_.reset();
            }
        } else if (moved) {
            w.TeleportBody(b, t.position(), t.rotation());
        }
    }
    std::vector<Collider*> rescaled;
    for (auto& cp : w.colliders) {
        ColliderProxy& p = *cp;
        if (!p.object) continue;
        const Transform& t = *p.collider->transform();
        if (!p.watch.Changed(t)) continue;
        if (t.lossyScale() != p.builtScale) rescaled.push_back(p.collider);
        else w.PlaceStandalone(p);
    }
    // A new scale needs a new shape; rejoining rebuilds it.
    for (Collider* c : rescaled) {
        c->Leave();
        c->Join();
    }
}

void PhysicsWorld::SyncOut() {
    Impl& w = *impl_;
    std::vector<BodyProxy*> moved;
    for (auto& bp : w.bodies) {
        BodyProxy& b = *bp;
        Rigidbody& rb = *b.rigidbody;
        if (rb.isKinematic_) {
            if (rb.movePosition_ || rb.moveRotation_) moved.push_back(&b);
        } else if (b.body->isActive() || b.watch.Changed(*rb.transform())) {
            moved.push_back(&b);
        }
    }
    // Parents first, so a child body's world pose is written against its parent's new one.
    if (moved.size() > 1)
        std::stable_sort(moved.begin(), moved.end(), [](BodyProxy* a, BodyProxy* b) {
            return Depth(a->rigidbody->transform()) < Depth(b->rigidbody->transform());
        });
    for (BodyProxy* b : moved) {
        Rigidbody& rb = *b->rigidbody;
        if (rb.isKinematic_) {
            Vector3 pos = rb.movePosition_ ? *rb.movePosition_ : rb.transform()->position();
            Quaternion rot = rb.moveRotation_ ? *rb.moveRotation_ : rb.transform()->rotation();
            rb.transform()->SetPositionAndRotation(pos, rot);
            rb.movePosition_.reset();
            rb.moveRotation_.reset();
        } else {
            w.WriteBodyPose(*b);
        }
    }
    for (auto& bp : w.bodies) bp->watch.Capture(*bp->rigidbody->transform());
}

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::set_gravity(Vector3 value) {
    if (!IsFinite(value)) {
        Debug::LogError("Physics.gravity must be finite; kept as it was");
        return;
    }
    impl_->world.setGravity(ToBt(value));
    for (auto& b : impl_->bodies) {
        if (b->rigidbody->useGravity()) b->body->setGravity(ToBt(value));
        b->body->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Debug::LogError("Physics.IgnoreLayerCollision: layers are 0 to 31");
        return;
    }
    uint32_t* m = impl_->layerMasks;
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
    // Pairs already found were accepted under the old matrix; let the broadphase ask again.
    for (auto& c : impl_->colliders)
        if (c->object && c->object->getBroadphaseHandle())
            impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(c->object->getBroadphaseHandle(),
                                                                              &impl_->dispatcher);
    for (auto& bp : impl_->bodies)
        if (bp->body->getBroadphaseHandle())
            impl_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(bp->body->getBroadphaseHandle(),
                                                                              &impl_->dispatcher);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !(impl_->layerMasks[a] & (1u << b));
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return !GetIgnoreLayerCollision(a, b); }

int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

bool PhysicsWorld::AddCollider(Collider& c) {
    Impl& w = *impl_;
    if (c.proxy_) return true;
    ShapeDesc desc = c.Shape();
    auto proxy = std::make_unique<ColliderProxy>();
    ColliderProxy& p = *proxy;
    p.collider = &c;
    p.kind = desc.kind;
    p.trigger = c.isTrigger();
    p.character = dynamic_cast<CharacterController*>(&c) != nullptr;
    BodyProxy* body = p.character ? nullptr : w.FindBody(c);
    if (desc.kind == ShapeDesc::Kind::Wheel) {
        auto* wheel = dynamic_cast<WheelCollider*>(&c);
        if (!body || !wheel) {
            c.ReportBadShape("A WheelCollider needs a Rigidbody on its object or a parent");
            return false;
        }
        if (!(desc.radius > 0.0f) || !std::isfinite(desc.radius)) {
            c.ReportBadShape("A WheelCollider needs a positive, finite radius");
            return false;
        }
        p.body = body;
        body->attached.push_back(&p);
        body->wheels.push_back(wheel);
    } else {
        bool compoundChild = body && !p.trigger;
        if (!w.BuildShape(p, desc, compoundChild)) return false;
        p.body = body;
        if (compoundChild) {
            body->children.push_back(&p);
            body->attached.push_back(&p);
        } else {
            if (body) body->attached.push_back(&p);
            p.object = std::make_unique<btCollisionObject>();
            p.object->setCollisionShape(p.shape.get());
            int flags = 0;
            if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            if (body || p.character) {
                flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
                p.object->setActivationState(DISABLE_DEACTIVATION);
            } else {
                flags |= btCollisionObject::CF_STATIC_OBJECT;
            }
            p.object->setCollisionFlags(flags);
            p.owner.collider = &p;
            p.object->setUserPointer(&p.owner);
            w.PlaceStandalone(p);
            w.world.addCollisionObject(p.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        }
    }
    p.slot = w.colliders.size();
    c.proxy_ = &p;
    w.colliders.push_back(std::move(proxy));
    if (p.body && !p.object && p.shape) w.RebuildBody(*p.body);
    return true;
}

void PhysicsWorld::RemoveCollider(Collider& c, bool sendExits) {
    if (c.proxy_) impl_->DetachProxy(*c.proxy_);
    // The pairs end after the simulation forgot the collider, so a handler that turns it
    // back on starts afresh.
    impl_->contacts.Forget(c, sendExits);
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider& c) const {
    return c.proxy_ && c.proxy_->body ? c.proxy_->body->rigidbody : nullptr;
}

bool PhysicsWorld::AddBody(Rigidbody& rb) {
    Impl& w = *impl_;
    if (rb.proxy_) return true;
    auto proxy = std::make_unique<BodyProxy>();
    BodyProxy& b = *proxy;
    b.rigidbody = &rb;
    b.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, b.compound.get(), btVector3(1, 1, 1));
    b.body = std::make_unique<btRigidBody>(info);
    b.owner.body = &b;
    b.body->setUserPointer(&b.owner);
    b.slot = w.bodies.size();
    rb.proxy_ = &b;
    w.bodies.push_back(std::move(proxy));
    w.RebuildBody(b);
    w.world.addRigidBody(b.body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    w.ApplyBodySettings(b);
    // Colliders below that now belong to this body move over to it.
    std::vector<Collider*> moving;
    for (auto& cp : w.colliders) {
        Collider* c = cp->collider;
        if (cp->character) continue;
        if (c->transform() != rb.transform() && !c->transform()->IsChildOf(rb.transform())) continue;
        if (w.FindBody(*c) == &b && cp->body != &b) moving.push_back(c);
    }
    for (Collider* c : moving) {
        w.DetachProxy(*c->proxy_);
        if (!AddCollider(*c)) c->world_ = nullptr;
    }
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    return true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    Impl& w = *impl_;
    BodyProxy* b = rb.proxy_;
    if (!b) return;
    rb.velocity_ = FromBt(b->body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    w.RemoveJointsOf(*b);
    std::vector<Collider*> moving;
    for (ColliderProxy* p : b->attached) moving.push_back(p->collider);
    for (Collider* c : moving) w.DetachProxy(*c->proxy_);
    w.world.removeRigidBody(b->body.get());
    rb.proxy_ = nullptr;
    SwapRemove(w.bodies, b);
    // Its colliders stay in the simulation: static, or with a body further up.
    for (Collider* c : moving)
        if (!AddCollider(*c)) c->world_ = nullptr;
}

int PhysicsWorld::AddBallJoint(Rigidbody& a, Rigidbody& b, Vector3 worldPivot) {
    Impl& w = *impl_;
    if (!a.proxy_ || !b.proxy_ || &a == &b || !IsFinite(worldPivot)) return 0;
    btRigidBody& ra = *a.proxy_->body;
    btRigidBody& rb = *b.proxy_->body;
    btVector3 pivot = ToBt(worldPivot);
    auto c = std::make_unique<btPoint2PointConstraint>(ra, rb, ra.getWorldTransform().inverse() * pivot,
                                                       rb.getWorldTransform().inverse() * pivot);
    int id = w.nextJoint++;
    w.world.addConstraint(c.get(), true);
    w.joints[id] = Joint{std::move(c), a.proxy_, b.proxy_};
    a.proxy_->joints.push_back(id);
    b.proxy_->joints.push_back(id);
    return id;
}

void PhysicsWorld::RemoveJoint(int joint) {
    Impl& w = *impl_;
    auto it = w.joints.find(joint);
    if (it == w.joints.end()) return;
    w.world.removeConstraint(it->second.constraint.get());
    for (BodyProxy* side : {it->second.a, it->second.b}) {
        auto& list = side->joints;
        list.erase(std::remove(list.begin(), list.end(), joint), list.end());
        side->body->activate(true);
    }
    w.joints.erase(it);
}

bool PhysicsWorld::HasJoint(int joint) const { return impl_->joints.count(joint) > 0; }

}  // namespace engine
