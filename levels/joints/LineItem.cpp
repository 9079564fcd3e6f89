/*
 * Measures the distance from the root to targetConnect and hands it to the connected segments as
 * one percent.
 */
#include "levels/joints/LineItem.h"

#include "platform/core/Transform.h"

namespace game::JointItems {

void LineItem::Init() {
    // With initLength 2 and segments of length 3 and 4 the range is 2 to 9, so a distance of 5.5
    // puts each segment at 50 percent.
    actionLimit = engine::Vector2(initLength, initLength);
    for (const auto& item : connectedItems)
        if (item) actionLimit.y += item->Length();
}

void LineItem::SetCurrentValue(float value) {
    JointItem::SetCurrentValue(value);
    if (refreshing_) return;  // a segment connected back to its line
    refreshing_ = true;
    engine::Ref<JointItem> self(this);
    const float percent = GetPercentValue();
    const auto items = connectedItems;
    for (const auto& item : items) {
        if (item) item->SetTargetValue(item->ValueOfPercent(percent), true);
        if (!self) return;
    }
    refreshing_ = false;
}

void LineItem::FreshItem() {
    if (!targetConnect) return;
    targetPointLocalPosition = UnscaledLocalPointOf(*targetConnect);
    SetCurrentValue(targetPointLocalPosition.magnitude());
}

}  // namespace game::JointItems
