/*
 * Slides the row of slots so that the current day's slot comes into view. Start records the row's
 * x and calls FreshPosition 0.2 seconds later, which slides once through LerpTo or, when doFresh
 * says no, switches scrolling off. With AlwaysUpdatePosition on, Update also places the row every
 * frame.
 */
#include "services/daily/DayLayoutMove.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "platform/ui/ScrollRect.h"

namespace game {

void DayLayoutMove::Start() {
    if (!dailyBonusControl) dailyBonusControl = GetComponent<DailyBonusControl>();
    if (!horizontalLayoutGroup) horizontalLayoutGroup = gameObject()->GetComponentInChildren<engine::HorizontalLayoutGroup>(true);
    Invoke("FreshPosition", 0.2f);
    if (LayoutRoot) LayoutRootX = LayoutRoot->anchoredPosition().x;
}

void DayLayoutMove::Update() {
    if (!AlwaysUpdatePosition || !LayoutRoot) return;
    engine::Vector2 p = LayoutRoot->anchoredPosition();
    // Uses the x saved in Start: the target is relative to the row's x, so feeding back the moved
    // x would shift the row again every frame.
    p.x = TargetX(LayoutRootX);
    LayoutRoot->set_anchoredPosition(p);
}

int DayLayoutMove::Daynumber() const {
    const std::string key = dailyBonusControl ? dailyBonusControl->DayNumber : "DayNumber";
    const int d = std::max(0, engine::Prefs::GetInt(key, 0));
    // Early days use the middle slot of the first view: with showNumber 5, day 0 gives 2 and day 3
    // stays 3.
    return std::max(d, showNumber / 2);
}

bool DayLayoutMove::doFresh() const {
    return dailyBonusControl && static_cast<int>(dailyBonusControl->dayList.size()) > showNumber;
}

float DayLayoutMove::TargetX(float rowX) const {
    if (!dailyBonusControl || dailyBonusControl->dayList.empty()) return rowX;
    const auto& slots = dailyBonusControl->dayList;
    const int focus = std::min(Daynumber(), static_cast<int>(slots.size()) - 1);
    auto* rect = slots[focus] ? dynamic_cast<engine::RectTransform*>(slots[focus]->transform()) : nullptr;
    const float slotX = rect ? rect->anchoredPosition().x : 0.0f;
    const float left = horizontalLayoutGroup ? static_cast<float>(horizontalLayoutGroup->padding.left) : 0.0f;
    // With offset_XX 0, rowX 0, slotX 500 and left 20 the row goes to -480.
    return offset_XX + (rowX - (slotX - left));
}

void DayLayoutMove::FreshPosition() {
    if (doFresh()) {
        if (LayoutRoot) StartCoroutine(LerpTo(TargetX(LayoutRoot->anchoredPosition().x), 1.0f));
        return;
    }
    if (auto* scroll = gameObject()->GetComponentInChildren<engine::ScrollRect>(true)) scroll->set_enabled(false);
}

engine::Routine DayLayoutMove::LerpTo(float target, float time) {
    float timer = 0.0f;
    while (timer <= time) {
        timer += engine::Time::deltaTime();
        // The row can be destroyed between frames, so it is checked after every wait.
        if (!LayoutRoot) co_return;
        engine::Vector2 p = LayoutRoot->anchoredPosition();
        // Starts from the current x, so each step covers a share of what is left: half of it at
        // 0.5 of 1 second.
        p.x = engine::Mathf::Lerp(p.x, target, std::min(1.0f, timer / time));
        LayoutRoot->set_anchoredPosition(p);
        co_await engine::NextFrame();
    }
    if (!LayoutRoot) co_return;
    engine::Vector2 p = LayoutRoot->anchoredPosition();
    p.x = target;
    LayoutRoot->set_anchoredPosition(p);
}

}  // namespace game
