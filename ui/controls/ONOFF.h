#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

namespace game {

// Shows one of two images after the state of the toggle on its own object.
class ONOFF : public engine::Behaviour {
public:
    engine::Ref<engine::Image> on;
    engine::Ref<engine::Image> off;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Toggle> toggle;
};

}  // namespace game
