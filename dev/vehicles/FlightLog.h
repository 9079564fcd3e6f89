#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "vehicles/air/Helicopter.h"

namespace game {

// For the helicopter trial: writes a line each time the helicopter on the same object lifts
// off or lands, with where it is, so a scripted flight can be read back from the log.
class FlightLog : public engine::Behaviour {
public:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<Helicopter> helicopter_;
    Helicopter::HelicoperState last_ = Helicopter::HelicoperState::Land;
};

}  // namespace game
