#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

class PlantationClearer;

// Joins a plough that arrives with the level's car to the play scene's plough toggle, which
// the scene cannot bind to it: the toggle is shown while the plough rides, and its state
// lowers (on) or raises (off) the plough. The toggle's own binding slows the car meanwhile.
class PloughHudToggle : public engine::Behaviour {
public:
    engine::Ref<PlantationClearer> clearer;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> toggle_;
    engine::Connection connection_;
};

}  // namespace game
