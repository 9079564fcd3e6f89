#pragma once

#include <functional>

#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game::JointItems {

class JointItem;

// One joint started toward a percent, covering its whole range in `targetTime` seconds.
struct JointItemConfigure {
    engine::Ref<JointItem> item;
    float targetPercent = 1.0f;  // on the 0 .. 100 scale
    float targetTime = 1.0f;

    void Init();
    // Nothing without an item. A targetTime of (about) 0 keeps the joint's own speed.
    void BeginAction(std::function<void(engine::GameObject*)> callBack);
};

}  // namespace game::JointItems
