#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collision.h"

class btCollisionDispatcher;

namespace engine {

class Behaviour;
class Collider;
class Rigidbody;
struct ColliderProxy;

// Which collider pairs touch, step by step. Pairs are gathered from the simulation after a
// step and the enter, stay and exit messages are sent only afterwards, so game code never
// runs inside the simulation and may change the scene freely in its handlers.
class ContactTracker {
public:
    void Collect(btCollisionDispatcher& dispatcher);
    void Dispatch();
    // A collider leaves the simulation: its pairs end now, with exit messages when asked.
    void Forget(const Collider& collider, bool sendExits);
    void Clear() { pairs_.clear(); current_.clear(); }
    size_t pairCount() const { return pairs_.size(); }

private:
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Ref<Collider> a, b;  // a has the lower instance id
        Ref<Rigidbody> bodyA, bodyB;  // the bodies they moved with when the pair was seen
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // normals toward a
        Vector3 relativeVelocity;            // b's velocity minus a's
    };
    static uint32_t MessageOf(bool trigger, Phase phase);
    static void Deliver(const Pair& pair, Phase phase);
    static void DeliverTo(Collider& receiver, Collider& other, const Pair& pair, bool receiverIsA, Phase phase);
    static void Call(Behaviour& b, Collider& other, const Collision& collision, bool trigger, Phase phase);

    std::map<uint64_t, Pair> pairs_;    // touching after the last dispatch
    std::map<uint64_t, Pair> current_;  // gathered from the last step
};

}  // namespace engine
