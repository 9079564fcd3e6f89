#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsProxies.h"
#include "platform/physics/QueryFilter.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriggerDispatcher.h"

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

struct Scratch {
    Collision collision;
    std::vector<Ref<Behaviour>> targets;
};

}  // namespace

ContactTracker::Pair& ContactTracker::PairList::Add(uint64_t key) {
    if (count == items.size()) items.emplace_back();
    Pair& p = items[count++];
    p.key = key;
    p.forgotten = false;
    p.contacts.clear();
    return p;
}

void ContactTracker::PairList::Sort() {
    order.resize(count);
    for (size_t i = 0; i < count; ++i) order[i] = static_cast<uint32_t>(i);
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) { return items[x].key < items[y].key; });
}

const ContactTracker::Pair* ContactTracker::PairList::Find(uint64_t key) const {
    auto it = std::lower_bound(order.begin(), order.end(), key, [&](uint32_t i, uint64_t k) { return items[i].key < k; });
    return it != order.end() && items[*it].key == key && !items[*it].forgotten ? &items[*it] : nullptr;
}

ContactTracker::Pair& ContactTracker::Touching(ColliderProxy& c0, ColliderProxy& c1, size_t& last, bool& swapped, bool known) {
    swapped = c1.collider->GetInstanceID() < c0.collider->GetInstanceID();
    Collider& a = swapped ? *c1.collider : *c0.collider;
    Collider& b = swapped ? *c0.collider : *c1.collider;
    const uint64_t key = KeyOf(a, b);
    // The points of one manifold mostly share a pair, and few pairs touch at once.
    Pair* pair = nullptr;
    if (!known) {
        if (last < current_.count && current_.items[last].key == key) pair = &current_.items[last];
        for (size_t k = current_.count; !pair && k-- > 0;)
            if (current_.items[k].key == key) pair = &current_.items[k];
    }
    if (!pair) {
        pair = &current_.Add(key);
        // A slot mostly holds the same pair as two steps ago: taking a reference anew costs
        // more than the whole comparison.
        const auto hold = [](auto& ref, auto* target) {
            if (ref.get() != target || !target) ref = target;
        };
        hold(pair->a, &a);
        hold(pair->b, &b);
        hold(pair->bodyA, BodyOf(swapped ? &c1 : &c0));
        hold(pair->bodyB, BodyOf(swapped ? &c0 : &c1));
        pair->trigger = c0.trigger || c1.trigger;
        pair->relativeVelocity = {};
    }
    last = static_cast<size_t>(pair - current_.items.data());
    return *pair;
}

void ContactTracker::Collect(const TriggerDispatcher& dispatcher) {
    current_.Reset();
    size_t last = 0;  // the pair the previous point went to
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            ColliderProxy* c0 = ResolveCollider(m->getBody0(), pt.m_index0);
            ColliderProxy* c1 = ResolveCollider(m->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            bool trigger = c0->trigger || c1->trigger;
            if (pt.getDistance() > (trigger ? btScalar(0) : kTouchDistance)) continue;
            const size_t before = current_.count;
            bool swap = false;
            Pair& pair = Touching(*c0, *c1, last, swap);
            if (current_.count != before) {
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
            cp.thisCollider = pair.a.get();
            cp.otherCollider = pair.b.get();
            pair.contacts.push_back(cp);
        }
    }
    // Trigger pairs the overlap test answered leave no points: they say whether they touch.
    for (const TriggerPairAlgorithm* t = dispatcher.triggerPairs().first; t; t = t->next())
        t->ForEachTouching([&](ColliderProxy* c0, ColliderProxy* c1) {
            if (!c0 || !c1 || c0 == c1) return;
            bool swap = false;
            Touching(*c0, *c1, last, swap, true);
        });
    current_.Sort();
}

void ContactTracker::Dispatch() {
    // The messages of this step are decided before any is sent, and each is sent with the
    // pair as it was seen: handlers that end pairs (Forget) only mark them.
    std::swap(previous_, pairs_);
    std::swap(pairs_, current_);
    current_.Reset();
    events_.clear();
    for (size_t i = 0; i < pairs_.count; ++i) {
        const Pair& pair = pairs_.ByKey(i);
        if (pair.forgotten || !pair.a || !pair.b) continue;
        events_.push_back({&pair, previous_.Find(pair.key) ? Phase::Stay : Phase::Enter});
    }
    for (size_t i = 0; i < previous_.count; ++i) {
        const Pair& pair = previous_.ByKey(i);
        if (!pair.forgotten && !pairs_.Find(pair.key)) events_.push_back({&pair, Phase::Exit});
    }
    // Sending may start another step's messages only through Forget, which adds no pairs.
    const size_t events = events_.size();
    for (size_t i = 0; i < events; ++i) Deliver(*events_[i].pair, events_[i].phase);
}

void ContactTracker::Forget(const Collider& collider, bool sendExits) {
    const size_t first = ended_.size();
    const auto end = [&](Pair& p, bool touching) {
        if (p.forgotten || (p.a.get() != &collider && p.b.get() != &collider)) return;
        p.forgotten = true;
        if (touching) ended_.push_back(&p);
    };
    // The exits go in key order, as every other step's messages do.
    for (size_t i = 0; i < pairs_.count; ++i) end(pairs_.items[pairs_.order[i]], true);
    for (size_t i = 0; i < current_.count; ++i) end(current_.items[i], false);
    if (sendExits)
        for (size_t i = first; i < ended_.size(); ++i) Deliver(*ended_[i], Phase::Exit);
    ended_.resize(first);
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

    // A handler may end pairs and so send further messages: one scratch per nesting depth.
    thread_local std::deque<Scratch> scratches;
    thread_local size_t depth = 0;
    if (depth == scratches.size()) scratches.emplace_back();
    Scratch& scratch = scratches[depth];
    struct Nested {
        size_t& depth;
        std::vector<Ref<Behaviour>>& targets;
        ~Nested() {
            targets.clear();
            --depth;
        }
    } nested{++depth, scratch.targets};
    Collision& collision = scratch.collision;
    collision.contacts.clear();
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
        std::vector<Ref<Behaviour>>& targets = scratch.targets;
        targets.clear();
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
