#include "platform/physics/ContactTracker.h"

#include <exception>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

// Points closer than this count as touching for solid pairs; triggers need real overlap.
constexpr btScalar kTouchDistance = 0.01f;

uint64_t KeyOf(const Collider& a, const Collider& b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a.GetInstanceID())) << 32) |
           static_cast<uint32_t>(b.GetInstanceID());
}

Vector3 VelocityAt(const btCollisionObject* o, const btVector3& point) {
    const PhysicsOwner* owner = OwnerOf(o);
    if (!owner || !owner->body) return {};
    const BodyProxy& b = *owner->body;
    btVector3 rel = point - b.body->getCenterOfMassPosition();
    return FromBt(b.linearBeforeStep + b.angularBeforeStep.cross(rel));
}

Rigidbody* BodyOf(const ColliderProxy* c) { return c->body ? c->body->rigidbody : nullptr; }

}  // namespace

void ContactTracker::Collect(btCollisionDispatcher& dispatcher) {
    current_.clear();
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderProxy* c0 = ResolveCollider(m->getBody0(), pt.m_index0);
            ColliderProxy* c1 = ResolveCollider(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->trigger || c1->trigger;
            if (pt.getDistance() > (trigger ? btScalar(0) : kTouchDistance)) continue;
            bool swap = c1->collider->GetInstanceID() < c0->collider->GetInstanceID();
            Collider& a = swap ? *c1->collider : *c0->collider;
            Collider& b = swap ? *c0->collider : *c1->collider;
            auto [it, fresh] = current_.try_emplace(KeyOf(a, b));
            Pair& pair = it->second;
            if (fresh) {
                pair.a = &a;
                pair.b = &b;
                pair.trigger = trigger;
                pair.bodyA = BodyOf(swap ? c1 : c0);
                pair.bodyB = BodyOf(swap ? c0 : c1);
                Vector3 v0 = VelocityAt(m->getBody0(), pt.getPositionWorldOnB());
                Vector3 v1 = VelocityAt(m->getBody1(), pt.getPositionWorldOnB());
                pair.relativeVelocity = swap ? v0 - v1 : v1 - v0;
            }
            if (trigger) continue;
            // The simulation's normal points from body 1 toward body 0.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            ContactPoint cp;
            cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
            cp.normal = swap ? -normal : normal;
            cp.separation = static_cast<float>(pt.getDistance());
            cp.thisCollider = &a;
            cp.otherCollider = &b;
            pair.contacts.push_back(cp);
        }
    }
}

void ContactTracker::Dispatch() {
    struct Event {
        Pair pair;
        Phase phase;
    };
    std::vector<Event> events;
    for (auto& [key, pair] : current_) {
        if (!pair.a || !pair.b) continue;
        events.push_back({pair, pairs_.count(key) ? Phase::Stay : Phase::Enter});
    }
    for (auto& [key, pair] : pairs_)
        if (!current_.count(key)) events.push_back({pair, Phase::Exit});
    pairs_ = std::move(current_);
    current_.clear();
    for (const Event& e : events) Deliver(e.pair, e.phase);
}

void ContactTracker::Forget(const Collider& collider, bool sendExits) {
    std::vector<Pair> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.get() == &collider || it->second.b.get() == &collider) {
            ended.push_back(std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = current_.begin(); it != current_.end();) {
        if (it->second.a.get() == &collider || it->second.b.get() == &collider) it = current_.erase(it);
        else ++it;
    }
    if (!sendExits) return;
    for (const Pair& p : ended) Deliver(p, Phase::Exit);
}

void ContactTracker::Deliver(const Pair& pair, Phase phase) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    if (!a || !b) return;
    DeliverTo(*a, *b, pair, true, phase);
    if (pair.a && pair.b) DeliverTo(*b, *a, pair, false, phase);
}

uint32_t ContactTracker::MessageOf(bool trigger, Phase phase) {
    if (trigger) return phase == Phase::Enter ? kHandlesTriggerEnter : phase == Phase::Stay ? kHandlesTriggerStay : kHandlesTriggerExit;
    return phase == Phase::Enter ? kHandlesCollisionEnter : phase == Phase::Stay ? kHandlesCollisionStay : kHandlesCollisionExit;
}

void ContactTracker::DeliverTo(Collider& receiver, Collider& other, const Pair& pair, bool receiverIsA, Phase phase) {
    const uint32_t message = MessageOf(pair.trigger, phase);
    Rigidbody* ownBody = (receiverIsA ? pair.bodyA : pair.bodyB).get();
    GameObject* receivers[2] = {receiver.gameObject(), nullptr};
    if (ownBody && ownBody->gameObject() != receiver.gameObject()) receivers[1] = ownBody->gameObject();
    // Most pairs reach no handler at all: nothing is built for them.
    const auto listens = [&](GameObject* go) { return go && go->Handles(message) && go->activeInHierarchy(); };
    if (!listens(receivers[0]) && !listens(receivers[1])) return;

    Collision collision;
    if (!pair.trigger) {
        collision.collider = &other;
        collision.rigidbody = (receiverIsA ? pair.bodyB : pair.bodyA).get();
        collision.transform = other.transform();
        collision.gameObject = other.gameObject();
        collision.relativeVelocity = receiverIsA ? pair.relativeVelocity : -pair.relativeVelocity;
        collision.contacts = pair.contacts;
        if (!receiverIsA)
            for (ContactPoint& cp : collision.contacts) {
                cp.normal = -cp.normal;
                std::swap(cp.thisCollider, cp.otherCollider);
            }
    }
    Ref<Collider> otherRef(&other);
    for (GameObject* go : receivers) {
        // Messages reach every behaviour of an active object, enabled or not. The handlers
        // are taken first: they may add or remove components.
        if (!IsAlive(go) || !listens(go)) continue;
        std::vector<Ref<Behaviour>> targets;
        for (const auto& c : go->components())
            if (c->phases() & message) targets.emplace_back(static_cast<Behaviour*>(c.get()));
        for (auto& ref : targets) {
            Behaviour* b = ref.get();
            if (!b || !otherRef || !go->activeInHierarchy()) continue;
            Call(*b, other, collision, pair.trigger, phase);
        }
    }
}

void ContactTracker::Call(Behaviour& b, Collider& other, const Collision& collision, bool trigger, Phase phase) {
    // A failing handler is logged and the others still run, as with every other hook.
    try {
        if (trigger) {
            if (phase == Phase::Enter) b.OnTriggerEnter(&other);
            else if (phase == Phase::Stay) b.OnTriggerStay(&other);
            else b.OnTriggerExit(&other);
        } else {
            if (phase == Phase::Enter) b.OnCollisionEnter(collision);
            else if (phase == Phase::Stay) b.OnCollisionStay(collision);
            else b.OnCollisionExit(collision);
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a contact message of '") + b.name() + "': " + e.what(), &b);
    }
}

}  // namespace engine
