#include "platform/physics/PhysicsWorld.h"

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

int Depth(const Transform* t) {
    int d = 0;
    for (; t; t = t->parent()) ++d;
    return d;
}

}  // namespace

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
    // Taken out of the world while in use, so the step allocates nothing once warm.
    std::vector<WheelCollider*> wheels = std::move(w.wheelList);
    wheels.clear();
    for (auto& b : w.bodies)
        for (WheelCollider* wheel : b->wheels) wheels.push_back(wheel);
    for (WheelCollider* wheel : wheels)
        if (wheel->proxy_) wheel->Simulate(*this, seconds);
    w.wheelList = std::move(wheels);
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
            b.watch.Capture(t);
        } else if (moved) {
            w.TeleportBody(b, t.position(), t.rotation());
            b.watch.Capture(t);
        }
    }
    std::vector<Collider*> rescaled = std::move(w.rescaledList);
    rescaled.clear();
    // In the order of the world's list, as a visit of every collider would place them: each
    // placing may reshape the broadphase's tree.
    std::vector<ColliderProxy*>& moved = w.movedColliders;
    std::sort(moved.begin(), moved.end(), [](const ColliderProxy* a, const ColliderProxy* b) { return a->slot < b->slot; });
    for (ColliderProxy* cp : moved) {
        ColliderProxy& p = *cp;
        p.listed = false;
        const Transform& t = *p.collider->transform();
        if (!p.watch.Changed(t)) continue;
        if (t.lossyScale() != p.builtScale) rescaled.push_back(p.collider);
        else w.PlaceStandalone(p);
    }
    moved.clear();
    // A new scale needs a new shape; rejoining rebuilds it.
    for (Collider* c : rescaled) {
        c->Leave();
        c->Join();
    }
    w.rescaledList = std::move(rescaled);
}

void PhysicsWorld::SyncOut() {
    Impl& w = *impl_;
    std::vector<std::pair<int, BodyProxy*>> moved = std::move(w.movedList);
    moved.clear();
    for (auto& bp : w.bodies) {
        BodyProxy& b = *bp;
        Rigidbody& rb = *b.rigidbody;
        if (rb.isKinematic_) {
            if (rb.movePosition_ || rb.moveRotation_) moved.emplace_back(0, &b);
        } else if (b.body->isActive() || b.watch.Changed(*rb.transform())) {
            moved.emplace_back(0, &b);
        }
    }
    // Parents first, so a child body's world pose is written against its parent's new one.
    // An insertion sort keeps the list order among equals without a sort buffer.
    if (moved.size() > 1) {
        for (auto& entry : moved) entry.first = Depth(entry.second->rigidbody->transform());
        for (size_t i = 1; i < moved.size(); ++i)
            for (size_t j = i; j > 0 && moved[j - 1].first > moved[j].first; --j) std::swap(moved[j - 1], moved[j]);
    }
    for (auto& [depth, b] : moved) {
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
    // Only the poses written here are known to the simulation. A body that was not written,
    // such as a kinematic one carried on a car, sees its parent's move at the next step and
    // follows it there; capturing it now would hide that move and leave it behind.
    for (auto& [depth, b] : moved) b->watch.Capture(*b->rigidbody->transform());
    w.movedList = std::move(moved);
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
        p.shape->setUserPointer(&p);
        p.layerMasks = w.layerMasks;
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
            p.movedList = &w.movedColliders;
            p.listened = c.transform();
            c.transform()->AddListener(&p);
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
    // Settings written straight from content are checked here, where they first count.
    if (!(std::isfinite(rb.mass_) && rb.mass_ > 0.0f)) {
        Debug::LogError("Rigidbody.mass must be positive and finite; 1 is used", &rb);
        rb.mass_ = 1.0f;
    }
    if (!(std::isfinite(rb.drag_) && rb.drag_ >= 0.0f)) rb.drag_ = 0.0f;
    if (!(std::isfinite(rb.angularDrag_) && rb.angularDrag_ >= 0.0f)) rb.angularDrag_ = 0.05f;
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
    // Wheels that waited for a body (see RemoveBody) join this one.
    for (WheelCollider* wheel : rb.gameObject()->GetComponentsInChildren<WheelCollider>())
        if (!wheel->world_ && w.FindBody(*wheel) == &b) wheel->Join();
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
    // Its colliders stay in the simulation: static, or with a body further up. A wheel
    // without a body waits out of it, quietly: this runs whenever a car is hidden or
    // destroyed, a moment before its wheels go too, and a body added later takes it back.
    for (Collider* c : moving) {
        if (dynamic_cast<WheelCollider*>(c) && !w.FindBody(*c)) {
            c->world_ = nullptr;
            continue;
        }
        if (!AddCollider(*c)) c->world_ = nullptr;
    }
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
