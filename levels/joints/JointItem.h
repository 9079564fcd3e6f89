#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "levels/joints/JointItemConfigure.h"
#include "levels/joints/UpdateType.h"

namespace engine {
class Transform;
}

namespace game::JointItems {

// A mechanical joint: one axis of a three-value vector driven between two limits toward a
// target at a set speed. Callers speak in percents (0 .. 100) of the range; the kinds apply
// the value to their transform. A joint of length 0 reads 0 %.
class JointItem : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> itemRoot;
    int actionDirection = 0;  // -1, 0 (idle) or +1
    engine::Vector3 actionCurrentValue;
    engine::Vector2 actionLimit;  // x low, y high
    float actionSpeed = 1.0f;     // units per second
    float targetValue = 0.0f;
    bool xAxis = false;
    bool yAxis = false;
    bool zAxis = false;
    UpdateType updateType = UpdateType::Normal;
    // Called with this joint's object once it and every sub joint have finished. One-shot:
    // cleared just before it runs, so a later move cannot report to a finished caller again.
    std::function<void(engine::GameObject*)> endActionCallBack;
    bool autoFreshItem = false;
    std::vector<engine::Ref<JointItem>> connectedItems;
    std::vector<JointItemConfigure> subJointItem;
    std::vector<engine::Ref<engine::GameObject>> subJointItemFinishGameObject;
    std::vector<engine::Ref<JointItem>> checkFreshRelativeList;
    std::vector<float> checkFreshRelativeValueList;

    // Editor reset: acts on its own transform.
    virtual void Reset();
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    virtual void Init() {}
    virtual void FreshItem();
    virtual void FreshItem(bool ignorePreState);
    virtual bool CheckNeedFreshItem();
    virtual void FreshConnectedItem();
    // The interval test: `value` is set onto the bound it passed and true returned.
    virtual bool CheckEndActionFlag(float& value, float low, float high);
    virtual void StepAction(int direction);
    virtual void BeginAction(float percent, std::function<void(engine::GameObject*)> callBack);
    virtual void EndAction();
    virtual void SetActionDirection(int direction, float newTarget);
    virtual void FinishItem(engine::GameObject* object);
    virtual void SetTargetValue(float value, bool immediately);
    virtual void SetCurrentValue(float value);

    void SetPercentValue(float percent, bool immediately);
    void SetPercentValue(float percent) { SetPercentValue(percent, true); }
    void SetTargetValue(float value) { SetTargetValue(value, true); }
    void SetActionDirection(int direction) { SetActionDirection(direction, targetValue); }

    float GetPercentValue() const { return PercentOf(GetCurrentValue()); }
    float GetCurrentValue() const;
    bool InActionState() const;
    // A duration of 0 would make the speed infinite: it is refused with an error line.
    void RecaculateActionSpeed(float duration);
    void LocalScalePositionToNormalScale(engine::Vector3& vector) const;
    float Length() const;

    // Percent (two decimals, cut off) of a value, and value of a percent.
    float PercentOf(float value) const;
    float ValueOfPercent(float percent) const;

    // The end test of one step from the current value to `value`; see the .cpp.
    bool CheckEndActionFlag(float& value);

protected:
    // 0 when close enough (0.01), else the direction that reaches `value`.
    int CompareWithCurrentValue(float value) const;
    // The step of this frame (signed by the speed), by the joint's clock.
    float StepSize() const;
    void StoreValue(float value);
    engine::Transform* Root() const;
    // Where `target` lies from the root, in the root's frame with its own scale taken out.
    engine::Vector3 UnscaledLocalPointOf(const engine::Transform& target) const;

private:
    float signedStep_ = 0.0f;  // of the step being tested
    float valueBeforeStep_ = 0.0f;

protected:
    // Set while this joint refreshes the joints it drives (see FreshConnectedItem).
    bool refreshing_ = false;
};

}  // namespace game::JointItems
