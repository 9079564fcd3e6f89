#pragma once

#include "levels/joints/JointItem.h"

namespace game {

// A joint that slides its root: the value is one axis of the local position.
class MoveLocalItem : public JointItems::JointItem {
public:
    void Init() override;
    void SetCurrentValue(float value) override;
};

}  // namespace game
