/*
 * Sends one percent to a list of joints, each converting it to a value in its own range. Update
 * compares targetPercentValue with currentPercentValue and sends on a difference, so the slider
 * handler only has to write the target. SetActionDirection bypasses the percent and drives the
 * joints directly.
 */
#include "levels/joints/JointItemTargetPercentControl.h"

#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "levels/joints/JointItem.h"

namespace game::JointItems {

void JointItemTargetPercentControl::GetJointItems() {
    itemList.clear();
    for (JointItem* item : gameObject()->GetComponentsInChildren<JointItem>(true)) itemList.emplace_back(item);
}

void JointItemTargetPercentControl::Start() {
    for (const auto& item : itemList) {
        if (!item) continue;
        // Init comes first because it may set the limits that ValueOfPercent reads, as LineItem's
        // does.
        item->Init();
        item->SetTargetValue(item->ValueOfPercent(targetPercentValue), true);
    }
}

void JointItemTargetPercentControl::Update() {
    if (targetPercentValue != currentPercentValue) SetTargetPercentValue(targetPercentValue, immediatelyFlag);
}

void JointItemTargetPercentControl::SetTargetPercentValue(float percent, bool immediately) {
    currentPercentValue = percent;
    const auto items = itemList;
    for (const auto& item : items)
        if (item) item->SetTargetValue(item->ValueOfPercent(percent), immediately);
}

void JointItemTargetPercentControl::SetTargetPercentValue() {
    SetTargetPercentValue(currentPercentValue, immediatelyFlag);
}

void JointItemTargetPercentControl::SetSpeedByTime(float seconds) {
    for (const auto& item : itemList)
        if (item) item->RecaculateActionSpeed(seconds);
}

void JointItemTargetPercentControl::OnSliderValueControl(engine::Slider* slider) {
    if (!slider) return;
    // Reversed, a slider with maxValue 100 standing at 30 gives 70.
    targetPercentValue = reverseSliderValue ? slider->maxValue - slider->value() : slider->value();
}

void JointItemTargetPercentControl::SetActionDirection(int direction) {
    const auto items = itemList;
    for (const auto& item : items) {
        if (!item) continue;
        // The target is put far beyond ordinary limits so that the joint does not stop at an
        // earlier target on its way.
        if (direction != 0) item->SetActionDirection(direction, direction * std::numeric_limits<float>::max());
        else item->SetActionDirection(0, item->targetValue);
    }
}

}  // namespace game::JointItems
