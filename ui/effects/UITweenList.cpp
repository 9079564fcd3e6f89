/*
 * Works out a start time for each group of panel tweens and hands the group to UITween, at once or
 * through a delayed call. Showing and hiding share the static StartTweens and differ in the list,
 * interval and function they pass. The overloads that take a delay only set a timer and a flag;
 * Update counts the timer down and then calls the immediate form.
 */
#include "ui/effects/UITweenList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"

namespace game::Tessaly::Widget {

namespace {
void ShowItems(const UITweenList::Items& items, bool ingorePreState) { UITween::ShowTween(items, ingorePreState); }
void HideItems(const UITweenList::Items& items, bool ingorePreState) { UITween::HideTween(items, ingorePreState); }
}  // namespace

// One active item is enough; null items are passed over, and an empty group counts as inactive.
bool UITweenList::TweenElement::CheckIfActiveItems() const {
    return std::any_of(items.begin(), items.end(), [](const auto& item) {
        return item && item->gameObject()->activeSelf() && item->gameObject()->activeInHierarchy();
    });
}

void UITweenList::Start() {
    if (isAutoPlay) ShowTweens();
}

void UITweenList::Update() {
    if (!delayToShow && !delayToHide) return;
    // This wait runs on unscaled time whatever ignoreTimeScale says; that setting only reaches the
    // delayed group starts.
    delayLeft -= engine::Time::unscaledDeltaTime();
    if (delayLeft > 0.0f) return;
    delayLeft = -1.0f;
    if (delayToShow) {
        delayToShow = false;
        ShowTweens();
    } else {
        delayToHide = false;
        HideTweens();
    }
}

float UITweenList::ShowTweens() {
    // All groups are put in their show state up front, before the first one starts, and not one by
    // one as their turns come.
    SetTweenState([](const Items& items) { UITween::SetTweenShow(items); }, elementList);
    return StartTweens(ShowItems, elementList, showInterval, ignoreInactiveItemDelay, ignoreTimeScale, this);
}

float UITweenList::HideTweens() {
    // The rebuild overwrites elementHideList, so a list filled by hand is only used while
    // hideElemntWithReverOrder is false.
    if (hideElemntWithReverOrder) RebuildHideList();
    return StartTweens(HideItems, elementHideList, hideInterval, ignoreInactiveItemDelay, ignoreTimeScale, this);
}

void UITweenList::ShowTweens(float delay) {
    delayLeft = delay;
    // Setting one flag clears the other, so the latest delayed request wins. A delay of 0 still
    // waits for the next Update.
    delayToShow = true;
    delayToHide = false;
}

void UITweenList::HideTweens(float delay) {
    delayLeft = delay;
    delayToHide = true;
    delayToShow = false;
}

void UITweenList::SetTweensInitShow() {
    SetTweenState([](const Items& items) { UITween::SetTweenShow(items); }, elementList);
}

void UITweenList::SetTweenInitHide() {
    if (hideElemntWithReverOrder) RebuildHideList();
    SetTweenState([](const Items& items) { UITween::SetTweenTarget(items); }, elementHideList);
}

void UITweenList::RebuildHideList() { elementHideList.assign(elementList.rbegin(), elementList.rend()); }

float UITweenList::StartTweens(const TweenEventMethod& eventMethod, const std::vector<TweenElement>& elementList,
                               float interval, bool ignoreInactiveItemDelay, bool ignoreTimeScale,
                               const engine::Object* owner) {
    interval = std::max(interval, 0.0f);
    int started = 0;
    float sum = 0.0f;
    for (const auto& element : elementList) {
        // A skipped group is not started at all, and it uses up neither its delayTime nor an
        // interval.
        if (ignoreInactiveItemDelay && !element.CheckIfActiveItems()) continue;
        sum += element.delayTime;
        // With an interval of 0.3 and delays 0, 0.5 and 0, the groups start at 0, 0.8 and 1.1, and
        // the result is 1.4.
        StartTweens(eventMethod, element.items, interval * static_cast<float>(started) + sum, ignoreTimeScale, owner);
        ++started;
    }
    return sum + interval * static_cast<float>(started);
}

void UITweenList::StartTweens(const TweenEventMethod& eventMethod, const Items& items, float delay,
                              bool ignoreTimeScale, const engine::Object* owner) {
    if (!eventMethod) return;
    if (delay <= 0.0f) {
        eventMethod(items, true);
        return;
    }
    // The lambda copies the function and the items, so later changes to the lists do not affect a
    // start already scheduled.
    engine::Tween call = engine::Tweens::DelayedCall(delay, [eventMethod, items] { eventMethod(items, true); },
                                                     ignoreTimeScale);
    if (owner) call.SetLink(owner);
}

void UITweenList::SetTweenState(const TweenStateMethod& eventMethod, const std::vector<TweenElement>& elementList) {
    for (const auto& element : elementList) SetTweenState(eventMethod, element);
}

void UITweenList::SetTweenState(const TweenStateMethod& eventMethod, const TweenElement& element) {
    if (eventMethod) eventMethod(element.items);
}

}  // namespace game::Tessaly::Widget
