/*
 * Drives one float between two limits toward a target and reports the end of the move. BeginAction
 * or SetTargetValue chooses a direction; Update or FixedUpdate, whichever fits updateType, then
 * calls StepAction until the end test stops the joint through EndAction. FinishItem counts the
 * reports of this joint and its sub joints and runs the callback after the last one. Steps and
 * jumps write through the virtual SetCurrentValue, where derived joints apply the value. The Fresh
 * methods are a separate path that passes refreshes on to connected joints.
 */
#include "levels/joints/JointItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"

namespace game::JointItems {

void JointItem::Reset() {
    // The root is set first because an Init override may read it, as MoveLocalItem does through
    // Root().
    itemRoot = engine::Ref<engine::Transform>(transform());
    Init();
}

void JointItem::Start() { Init(); }

void JointItem::Update() {
    if (updateType != UpdateType::Fixed && actionDirection != 0) StepAction(actionDirection);
}

void JointItem::FixedUpdate() {
    if (updateType == UpdateType::Fixed && actionDirection != 0) StepAction(actionDirection);
}

engine::Transform* JointItem::Root() const { return itemRoot ? itemRoot.get() : transform(); }

float JointItem::Length() const { return std::fabs(actionLimit.y - actionLimit.x); }

// With limits 10 and 40, a value of 20 gives the ratio 0.3333, then 3333 hundredths, then 33.33.
// Because of the cut, a ratio of 0.99995 still reads 99.99, while 0.00005 already reads 0.
float JointItem::PercentOf(float value) const {
    const float length = Length();
    if (!(length > 0.0f)) return 0.0f;
    const float ratio = engine::Mathf::Clamp01((value - actionLimit.x) / length);
    if (!std::isfinite(ratio)) return 0.0f;
    // Two decimals, the rest cut off (not rounded), in float as the scene tools show it.
    const int hundredths = static_cast<int>(ratio * 10000.0f);
    return static_cast<float>(hundredths) / 100.0f;
}

float JointItem::ValueOfPercent(float percent) const {
    return actionLimit.x + Length() * engine::Mathf::Clamp(percent, 0.0f, 100.0f) / 100.0f;
}

// x wins over y, and z is the fallback even with zAxis unset. StoreValue has to choose in the same
// order.
float JointItem::GetCurrentValue() const {
    if (xAxis) return actionCurrentValue.x;
    if (yAxis) return actionCurrentValue.y;
    return actionCurrentValue.z;
}

void JointItem::StoreValue(float value) {
    value = engine::Mathf::Clamp(value, std::min(actionLimit.x, actionLimit.y), std::max(actionLimit.x, actionLimit.y));
    if (xAxis) actionCurrentValue.x = value;
    else if (yAxis) actionCurrentValue.y = value;
    else actionCurrentValue.z = value;
}

void JointItem::SetCurrentValue(float value) { StoreValue(value); }

bool JointItem::InActionState() const {
    const float percent = GetPercentValue();
    return percent != 0.0f && percent != 100.0f && actionDirection != 0;
}

void JointItem::RecaculateActionSpeed(float duration) {
    if (duration == 0.0f || !std::isfinite(duration)) {
        engine::Debug::LogError("Joint " + name() + ": a move of no duration keeps its speed", this);
        return;
    }
    // The speed covers the whole range, so shorter moves take less time: a length of 90 in 3
    // seconds gives 30 units per second.
    actionSpeed = std::fabs(Length() / duration);
}

void JointItem::LocalScalePositionToNormalScale(engine::Vector3& vector) const {
    const engine::Vector3 scale = Root()->localScale();
    vector = engine::Vector3(vector.x * scale.x, vector.y * scale.y, vector.z * scale.z);
}

engine::Vector3 JointItem::UnscaledLocalPointOf(const engine::Transform& target) const {
    // The inverse transform divides by the root's scale, so that is multiplied back in: at scale 2
    // without a parent, a target 6 units away reads 3 and is returned as 6.
    engine::Vector3 local = Root()->InverseTransformPoint(target.position());
    LocalScalePositionToNormalScale(local);
    return local;
}

float JointItem::StepSize() const {
    float delta = engine::Time::deltaTime();
    if (updateType == UpdateType::IgnoreTimeScale) delta = engine::Time::unscaledDeltaTime();
    else if (updateType == UpdateType::Fixed) delta = engine::Time::fixedDeltaTime();
    return actionSpeed * delta;
}

void JointItem::StepAction(int direction) {
    const float step = StepSize();
    // A joint that watches others does not step here: it refreshes when a watched value has
    // changed, or on each call with autoFreshItem.
    if (!checkFreshRelativeList.empty()) {
        FreshItem(false);
        return;
    }
    valueBeforeStep_ = GetCurrentValue();
    signedStep_ = step * static_cast<float>(direction);
    float value = valueBeforeStep_ + signedStep_;
    if (CheckEndActionFlag(value)) EndAction();
    SetCurrentValue(value);
}

bool JointItem::CheckEndActionFlag(float& value, float low, float high) {
    if (low > high) std::swap(low, high);
    if (value <= low && signedStep_ < 0.0f) {
        value = low;
        return true;
    }
    if (value >= high && signedStep_ > 0.0f) {
        value = high;
        return true;
    }
    return false;
}

// The range splits at the target into (low limit, target) and (target, high limit). Only the
// part the joint stands in before the step is tested (the one it moves into when it stands on
// the target): testing both would catch a joint moving away from its target on the far side
// of the target and snap it back there, instead of letting it run to the limit on its side.
bool JointItem::CheckEndActionFlag(float& value) {
    // With limits 0 and 90, target 30 and a step from 28 to 32, only the first part holds 28, so
    // the value is set to 30 and the move ends.
    auto holds = [this](float a, float b) {
        return valueBeforeStep_ >= std::min(a, b) && valueBeforeStep_ <= std::max(a, b);
    };
    const bool first = holds(actionLimit.x, targetValue);
    const bool second = holds(targetValue, actionLimit.y);
    if (first && second) {
        const bool towardLow = (value - targetValue) * (actionLimit.x - targetValue) > 0.0f;
        return towardLow ? CheckEndActionFlag(value, actionLimit.x, targetValue)
                         : CheckEndActionFlag(value, targetValue, actionLimit.y);
    }
    if (first) return CheckEndActionFlag(value, actionLimit.x, targetValue);
    if (second) return CheckEndActionFlag(value, targetValue, actionLimit.y);
    return CheckEndActionFlag(value, actionLimit.x, targetValue) ||
           CheckEndActionFlag(value, targetValue, actionLimit.y);
}

int JointItem::CompareWithCurrentValue(float value) const {
    const float current = GetCurrentValue();
    if (std::fabs(current - value) <= 0.01f) return 0;
    const int toward = current < value ? 1 : -1;
    // StepSize carries the sign of the speed, so a negative speed flips the direction too: speed
    // -5 with direction -1 still moves the value up.
    return actionSpeed >= 0.0f ? toward : -toward;
}

void JointItem::SetTargetValue(float value, bool immediately) {
    subJointItemFinishGameObject.clear();
    targetValue = value;
    const float distance = std::fabs(value - GetCurrentValue());
    const float step = std::fabs(StepSize());
    // Closer than one step, the joint snaps to the target and ends at once. An immediate jump over
    // a longer distance writes the value without calling EndAction, so it reports no end.
    if (distance < step || immediately) {
        SetCurrentValue(targetValue);
        if (distance < step) EndAction();
        return;
    }
    const int direction = CompareWithCurrentValue(targetValue);
    SetActionDirection(direction, targetValue);
    if (direction == 0) EndAction();
}

void JointItem::SetPercentValue(float percent, bool immediately) {
    SetTargetValue(ValueOfPercent(percent), immediately);
}

void JointItem::SetActionDirection(int direction, float newTarget) {
    if (direction == actionDirection && (direction == 0 || targetValue == newTarget)) return;
    if (direction == 0) {
        actionDirection = 0;
        return;
    }
    const float percent = GetPercentValue();
    const int speedSign = actionSpeed > 0.0f ? 1 : (actionSpeed < 0.0f ? -1 : 0);
    // A joint at a limit is not sent further out. The direction times the sign of the speed gives
    // the real way of travel.
    if (percent == 100.0f && direction * speedSign > 0) direction = 0;
    if (percent == 0.0f && direction * speedSign < 0) direction = 0;
    actionDirection = direction;
    if (direction != 0) targetValue = newTarget;
}

void JointItem::EndAction() {
    SetActionDirection(0, targetValue);
    FinishItem(gameObject());
}

void JointItem::FinishItem(engine::GameObject* object) {
    if (!endActionCallBack) return;
    subJointItemFinishGameObject.emplace_back(object);
    // The joint's own report is the extra one, so two sub joints need three reports. Only the
    // count matters, not which object reported.
    if (subJointItemFinishGameObject.size() < subJointItem.size() + 1) return;
    auto callBack = std::move(endActionCallBack);
    endActionCallBack = nullptr;
    callBack(gameObject());
}

void JointItem::BeginAction(float percent, std::function<void(engine::GameObject*)> callBack) {
    // Set before the move starts, since SetTargetValue may end at once and report from inside the
    // call. The sub joints start after it because it clears the list of reports.
    endActionCallBack = std::move(callBack);
    SetCurrentValue(GetCurrentValue());
    SetTargetValue(ValueOfPercent(percent), false);
    engine::Ref<JointItem> self(this);
    for (size_t i = 0; i < subJointItem.size(); ++i) {
        // Copied, with self checked afterwards, because callbacks run inside this call may change
        // the list or destroy this joint.
        JointItemConfigure configure = subJointItem[i];
        configure.BeginAction([self](engine::GameObject* finished) {
            if (self) self->FinishItem(finished);
        });
        if (!self) return;
    }
}

void JointItem::FreshItem() { FreshConnectedItem(); }

void JointItem::FreshItem(bool ignorePreState) {
    if (ignorePreState || autoFreshItem || CheckNeedFreshItem()) FreshItem();
}

bool JointItem::CheckNeedFreshItem() {
    bool changed = false;
    for (size_t i = 0; i < checkFreshRelativeList.size(); ++i) {
        // A new slot starts at the largest float so that the first reading counts as a change. A
        // null entry gets a slot too, which keeps the indexes of both lists paired.
        if (checkFreshRelativeValueList.size() <= i)
            checkFreshRelativeValueList.push_back(std::numeric_limits<float>::max());
        const auto& watched = checkFreshRelativeList[i];
        if (!watched) continue;
        const float value = watched->GetCurrentValue();
        if (value != checkFreshRelativeValueList[i]) {
            checkFreshRelativeValueList[i] = value;
            changed = true;
        }
    }
    return changed;
}

void JointItem::FreshConnectedItem() {
    // A joint already refreshing further up the chain is left alone, so a cycle of
    // connections is walked once instead of without end.
    if (refreshing_) return;
    refreshing_ = true;
    engine::Ref<JointItem> self(this);
    const auto items = connectedItems;
    for (const auto& item : items) {
        if (item && !item->refreshing_) item->FreshItem();
        // The flag belongs to this joint, so it is not reset once the joint is gone.
        if (!self) return;
    }
    refreshing_ = false;
}

}  // namespace game::JointItems
