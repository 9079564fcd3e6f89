/*
 * Starts one joint toward a percent, setting its speed first so that the move uses it; without an
 * item, callBack is dropped uncalled.
 */
#include "levels/joints/JointItemConfigure.h"

#include <cmath>
#include <utility>

#include "levels/joints/JointItem.h"

namespace game::JointItems {

void JointItemConfigure::Init() {
    if (item) item->Init();
}

void JointItemConfigure::BeginAction(std::function<void(engine::GameObject*)> callBack) {
    if (!item) return;
    if (std::fabs(targetTime) > 1e-6f) item->RecaculateActionSpeed(targetTime);
    item->BeginAction(targetPercent, std::move(callBack));
}

}  // namespace game::JointItems
