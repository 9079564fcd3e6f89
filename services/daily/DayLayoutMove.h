#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/daily/DailyBonusControl.h"

namespace game {

// Scrolls the daily bonus row so that today's slot is in view; the first slots of a row
// longer than the view leave it where it is.
class DayLayoutMove : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> LayoutRoot;
    engine::Ref<DailyBonusControl> dailyBonusControl;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    float offset_XX = 0.0f;
    int showNumber = 5;
    bool AlwaysUpdatePosition = false;
    float LayoutRootX = 0.0f;

    void Start() override;
    void Update() override;

    int Daynumber() const;
    bool doFresh() const;
    // The row's x that brings the focus slot in view, from a row x of `rowX`.
    float TargetX(float rowX) const;
    void FreshPosition();

private:
    engine::Routine LerpTo(float target, float time);
};

}  // namespace game
