#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// The progress bar shown while a vehicle is held in a bay; its image fills with the hold.
class ParkInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bar;
};

}  // namespace game
