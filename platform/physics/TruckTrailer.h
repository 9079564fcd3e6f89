#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

class Rigidbody;

// A trailer with a body of its own, coupled at its hitch to the nearest body above it in
// the hierarchy (the truck) by a ball joint, so it follows and swings behind. It stays
// coupled when re-parented; Detach lets it go.
class TruckTrailer : public Behaviour {
public:
    Vector3 hitch = {0.0f, 0.5f, 1.5f};  // in the trailer's space
    bool attachOnStart = true;

    void Start() override;
    // Couples to the nearest body above this object; false when there is none to couple to.
    bool Attach();
    void Detach();
    bool isAttached() const;
    Rigidbody* rigidbody() const;
    Rigidbody* towingBody() const { return tower_.get(); }

private:
    Ref<Rigidbody> tower_;
    int joint_ = 0;
};

}  // namespace engine
