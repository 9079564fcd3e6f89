#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class ScrollPager;

// Steps a paged list or a scroll view by itself while nobody touches the screen: a page or an
// element after a quiet time, then again at a shorter interval until the next touch. At an end
// it jumps back to the other end or turns round.
class EmptyTouchAutoActionDeal : public engine::Behaviour {
public:
    enum class LoopType { Restart = 0, Yoyo = 1 };

    engine::Ref<engine::Text> testInfo;
    bool ignoreTimeScale = true;
    float detectTouchDelay = 0.0f;
    float detectTouchDelayLeft = 0.0f;
    float actionIntervalAfterPointUp = 2.0f;
    float actionIntervalAfterPreAction = 1.0f;
    float nextActionTimeLeft = -1.0f;
    engine::SceneEvent addtionActionAfterAutoAction;
    int moveDirection = 1;
    LoopType moveLoopType = LoopType::Restart;
    engine::Ref<ScrollPager> pageSelect;
    engine::Ref<engine::ScrollRect> scrollRect;
    int elementOffset = 100;
    float scrollContentTweenDuration = 0.5f;
    bool alwayCaculatePositionRange = false;
    engine::RectTransform::Axis scrollAxis = engine::RectTransform::Axis::Horizontal;
    engine::Vector2 contentPositionRange;
    engine::Tween preTweener;

    static int currentScreenTouchCount();
    float deltaTime() const;

    void Start() override;
    void Update() override;

    void CheckTimeValues();
    void TriggerAutoAction();
    void CaculateScrollRectContentPositionRange();
    void CheckPageSelectOrScrollItemInfo();
    void FreshTestInfo();

private:
    void StepPage();
    void CheckTriggerScrollRectScrollContent();
    float AfterTouchInterval() const;
};

}  // namespace game
