#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

// The hazard-light button: a click switches the hazards on (its lamp images light one after
// another) or off (all dark).
class WarningLight : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_Button;
    bool isWarningOn = false;
    std::vector<engine::Ref<engine::Image>> warningLights;

    static constexpr float kSwitchSeconds = 0.5f;

    void Start() override;
    void OnClick();

private:
    engine::Routine Flash(float switchTime);
    bool emptyReported_ = false;
};

}  // namespace game
