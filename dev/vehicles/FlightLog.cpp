#include "dev/vehicles/FlightLog.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "vehicles/VectorText.h"

namespace game {

void FlightLog::Start() {
    helicopter_ = gameObject()->GetComponent<Helicopter>();
    if (helicopter_) last_ = helicopter_->state;
}

// After the flight step of the same physics step (it runs later on the object).
void FlightLog::FixedUpdate() {
    if (!helicopter_ || helicopter_->state == last_) return;
    last_ = helicopter_->state;
    const char* what = last_ == Helicopter::HelicoperState::Fly ? "lifts off" : "lands";
    engine::Debug::Log(std::string("Helicopter ") + what + " at " + VectorText(transform()->position()));
}

}  // namespace game
