#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Slider;
}

namespace game::JointItems {

class JointItem;

// Steers a set of joints together to one percent (a slider, or buttons that run them to a
// limit and stop them).
class JointItemTargetPercentControl : public engine::Behaviour {
public:
    float targetPercentValue = 0.0f;
    float currentPercentValue = 0.0f;
    std::vector<engine::Ref<JointItem>> itemList;
    bool immediatelyFlag = false;
    bool reverseSliderValue = false;
    bool ignoreTargetValue = false;  // kept for the scenes that set it; nothing reads it

    // Editor reset: every joint on this object and below it.
    void GetJointItems();
    void Start() override;
    void Update() override;

    void SetTargetPercentValue(float percent, bool immediately);
    void SetTargetPercentValue();
    void SetSpeedByTime(float seconds);
    void OnSliderValueControl(engine::Slider* slider);
    // +1 / -1 runs every joint to its limit that way (a full-turn joint turns on); 0 stops them.
    void SetActionDirection(int direction);
};

}  // namespace game::JointItems
