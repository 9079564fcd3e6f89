#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/CarInputAxisButton.h"
#include "platform/ui/Image.h"

namespace game {

// The drive/reverse switch of a throttle pedal. Its state is the pedal's press value:
// +1 forward (D shown), -1 reverse (R shown).
class DirCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::CarInputAxisButton> button;
    engine::Ref<engine::Image> dButton;
    engine::Ref<engine::Image> rButton;

    void Start() override;
    void OnDown();
    void OnUp();
};

}  // namespace game
