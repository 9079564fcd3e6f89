#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace engine {
class Collider;
}

namespace game {

// Trial of a pickup flying to the HUD: anything entering the volume sends `sp` to `endsp`.
class boxTrigger : public engine::Behaviour {
public:
    engine::Ref<engine::Image> sp;
    engine::Ref<engine::Image> endsp;
    float time = 2.0f;

    void OnTriggerEnter(engine::Collider* other) override;
    void hideimage();
    void showimage();
    void moveImage();
};

}  // namespace game
