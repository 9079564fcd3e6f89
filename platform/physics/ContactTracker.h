#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

namespace engine {

class TriggerDispatcher;

class Behaviour;
class Collider;
class Rigidbody;
struct ColliderProxy;

// Which collider pairs touch, step by step. Pairs are gathered from the simulation after a
// step and the enter, stay and exit messages are sent only afterwards, so game code never
// runs inside the simulation and may change the scene freely in its handlers.
class ContactTracker {
public:
    void Collect(const TriggerDispatcher& dispatcher);
    void Dispatch();
    // A collider leaves the simulation: its pairs end now, with exit messages when asked.
    void Forget(const Collider& collider, bool sendExits);

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        uint64_t key = 0;
        Ref<Collider> a, b;  // a has the lower instance id
        Ref<Rigidbody> bodyA, bodyB;  // the bodies they moved with when the pair was seen
        bool trigger = false;
        bool forgotten = false;  // its collider left the simulation since the pair was seen
        std::vector<ContactPoint> contacts;  // normals toward a
        Vector3 relativeVelocity;            // b's velocity minus a's
    };
    // Pairs in the order they were gathered, and by key once sorted. Entries past `count` are
    // kept with their room and their references, so a step that sees the same pairs as the
    // last but one allocates nothing and takes no new reference.
    struct PairList {
        std::vector<Pair> items;
        std::vector<uint32_t> order;  // indices into items, by key
        size_t count = 0;
        Pair& Add(uint64_t key);
        void Sort();
        const Pair& ByKey(size_t i) const { return items[order[i]]; }
        const Pair* Find(uint64_t key) const;  // among the sorted, not forgotten ones
        void Reset() { count = 0; }
    };
    struct Event {
        const Pair* pair;
        Phase phase;
    };
    // The pair of two touching colliders, added unless it was gathered already; `known` says
    // it cannot have been (a trigger pair has a single source).
    Pair& Touching(ColliderProxy& c0, ColliderProxy& c1, size_t& last, bool& swapped, bool known = false);
    static uint32_t MessageOf(bool trigger, Phase phase);
    static void Deliver(const Pair& pair, Phase phase);
    static void DeliverTo(Collider& receiver, Collider& other, const Pair& pair, bool receiverIsA, Phase phase);
    static void Call(Behaviour& b, Collider& other, const Collision& collision, bool trigger, Phase phase);

    PairList pairs_;     // touching after the last dispatch
    PairList current_;   // gathered from the last step
    PairList previous_;  // touching before the last dispatch: the data its exits are sent with
    std::vector<Event> events_;
    std::vector<const Pair*> ended_;
};

}  // namespace engine
