/*
 * Moves one property of a UI object between three stored values, start, target and hidden, by
 * tween or by snap. Show and Hide set the state flags and call StartTween, which builds a binding
 * for tweenType, takes the end value from ValueFor and leads to TweenOver on completion; the snaps
 * write the value through the same kind of binding. TweenOver may then play other components by
 * name. The static calls find components by name in totalTweenList, a shared list that OnEnable
 * and OnDisable keep up to date, or take components directly.
 */
#include "ui/UITween.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UpdateType.h"

namespace game::Tessaly::Widget {

using engine::Ref;
using Property = UITweenPropertyBinding::Property;

// ---- lifecycle

void UITween::Awake() {
    isTweening = false;
    ApplyRootActivity();
}

void UITween::OnEnable() {
    // Entries of components that died without being disabled (an engine torn down) go too.
    std::erase_if(totalTweenList, [](const Ref<UITween>& r) { return !r; });
    if (!IsRegistered(this)) totalTweenList.emplace_back(this);
}

// From here on the calls by name and GetIsTweening no longer reach this component, since both walk
// totalTweenList. Calls that are given the component itself, or a list holding it, still do.
void UITween::OnDisable() {
    std::erase_if(totalTweenList, [this](const Ref<UITween>& r) { return !r || r.get() == this; });
}

void UITween::Start() {
    if (autoPlay) Show();
    if (autoPlayThisID) ShowTween(std::string_view(tweenName), true);
}

void UITween::OnDestroy() {
    // Completing here would run callbacks into a panel that is going away.
    waitForDestroyTweener.Kill(false);
}

// ---- show, hide, completion

void UITween::Show() {
    // The root goes active before anything is scheduled, because hideActive may have switched it
    // off when the last hide ended; TweenOver sets its final activity.
    if (rootTarget) rootTarget->SetActive(true);
    isShow = true;
    isHide = false;
    engine::Tweens::DelayedCall(showDelayTime, [this] { SendOwnMessage("OMNAUIShow"); }, ignoreTimeScale)
        .SetLink(this);
    // The start event follows real time, so menus that pause the game still hear it.
    engine::Tweens::DelayedCall(showDelayTime, [this] { RaiseTweenStartEvent(); }, true).SetLink(this);
    // The jump to the start value happens now, not after showDelayTime: with a delay of 0.5 the
    // object waits that long at its start value and then moves. With isRelated there is no jump,
    // since the stored values then serve as offsets.
    waitForDestroyTweener = StartTween(Role::Start, Role::Target, !isRelated, showTime, showDelayTime, showLoopTime,
                                       showLoopType, useShowAnmation, showAnimationCurve, showEase);
}

// Mirrors Show with two differences: no start event is raised, only the message is sent, and the
// jump to the target value needs isHideFromTarget. Without that the hide leaves from wherever the
// property stands, so a hide that cuts into a half-finished show does not leap to the target
// first.
void UITween::Hide() {
    if (rootTarget) rootTarget->SetActive(true);
    isShow = false;
    isHide = true;
    engine::Tweens::DelayedCall(hideDelayTime, [this] { SendOwnMessage("OMNAUIHide"); }, ignoreTimeScale)
        .SetLink(this);
    waitForDestroyTweener = StartTween(Role::Target, Role::Hidden, !isRelated && isHideFromTarget, hideTime,
                                       hideDelayTime, hideLoopTime, hideLoopType, useHideAnmation,
                                       hideAnimationgCurve, hideEase);
}

// Common path of Show and Hide. An empty handle comes back when tweenType has no binding, the
// binding cannot tween or no tween was made; then nothing here leads to TweenOver, so
// OverCallBack, the over event and the follow-up by name do not run.
engine::Tween UITween::StartTween(Role from, Role to, bool jump, float duration, float delay, int loops,
                                  engine::LoopType loopType, bool useCurve, const engine::AnimationCurve& curve,
                                  engine::Ease ease) {
    UITweenPropertyBinding binding(Property::LocalPosition, {});
    if (!MakeBinding(binding) || !binding.CanTween()) return {};
    if (jump) binding.Set(ValueFor(from));
    engine::Tween t = binding.TweenTo(ValueFor(to), duration);
    if (!t) return {};
    t.SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetUpdate(ignoreTimeScale ? engine::UpdateType::Unscaled : engine::UpdateType::Normal)
        .SetRelative(isRelated)
        .SetLink(this)
        .OnComplete([this] { TweenOver(); });
    // Set as soon as the tween exists, so GetIsTweening already answers true while the delay is
    // running.
    isTweening = true;
    if (useCurve) t.SetEase(curve);
    else t.SetEase(ease);
    return t;
}

// Runs when the tween completes: first the one-shot OverCallBack, then the event, and only then
// the flag and the root's activity. Callback and listeners therefore run before hideActive can
// switch the root off.
void UITween::TweenOver() {
    if (OverCallBack) {
        // A copy runs, so a callback that sets a new one does not destroy itself mid-call;
        // whatever it set is cleared with it.
        std::function<void()> callback = OverCallBack;
        callback();
        OverCallBack = nullptr;
    }
    RaiseTweenOverEvent();
    isTweening = false;
    ApplyRootActivity();
    // This switch gates only the follow-up by name; the callback and event above run regardless.
    // With ShowOverNextIDToPlayer set to "menu" and a delay of 0.2, the end of a show plays the
    // components named menu 0.2 later; with a delay of 0 they are started within this call.
    if (!useTweenOverCall) return;
    if (isShow && !ShowOverNextIDToPlayer.empty())
        PlayNextByName(true, ShowOverNextIDToPlayerDelay);
    if (isHide && !HideOverNextIDToPlayer.empty())
        PlayNextByName(false, HideOverNextIDToPlayerDelay);
}

void UITween::PlayNextByName(bool show, float delay) {
    auto play = [this, show] {
        if (show) ShowOverPlayNextTween();
        else HideOverPlayNextTween();
    };
    if (delay == 0.0f) play();
    else engine::Tweens::DelayedCall(delay, play, ignoreTimeScale).SetLink(this);
}

// showOverIsUseShow chooses what the follow-up does, so the end of a show can hide another group.
// Passing true plays the followers even if they are already in that state.
void UITween::ShowOverPlayNextTween() {
    if (showOverIsUseShow) ShowTween(std::string_view(ShowOverNextIDToPlayer), true);
    else HideTween(std::string_view(ShowOverNextIDToPlayer), true);
}

void UITween::HideOverPlayNextTween() {
    if (HideOverIsUseShow) ShowTween(std::string_view(HideOverNextIDToPlayer), true);
    else HideTween(std::string_view(HideOverNextIDToPlayer), true);
}

void UITween::PerformOnHideTweens(std::function<void()>) { Hide(); }

void UITween::RaiseTweenStartEvent() { TweenStartEvent.Invoke(); }

void UITween::RaiseTweenOverEvent() { TweenOverEvent.Invoke(); }

// ---- snaps

void UITween::SetShow() {
    // The start value is the pose before a show, so the flags say hidden and the root gets
    // hideActive. A later ShowTween without ingorePreState therefore still plays, while a
    // HideTween without it is skipped.
    isShow = false;
    isHide = true;
    RaiseTweenStartEvent();
    Snap(Role::Start);
}

void UITween::SetTarget() {
    isShow = true;
    isHide = false;
    Snap(Role::Target);
}

void UITween::SetHide() {
    isShow = false;
    isHide = true;
    RaiseTweenOverEvent();
    Snap(Role::Hidden);
}

void UITween::Snap(Role role) {
    UITweenPropertyBinding binding(Property::LocalPosition, {});
    if (MakeBinding(binding) && binding.CanTween()) {
        // Kill comes before Set, so that a tween still running on the property cannot write over
        // the snapped value.
        binding.Kill();
        binding.Set(ValueFor(role));
        isTweening = false;
    }
    ApplyRootActivity();
}

// isShow is tested first and wins if both flags are set; with neither set the object keeps its
// activity. With showActive true and hideActive false, the root is on after a show and off after a
// hide.
void UITween::ApplyRootActivity() {
    if (!rootTarget) return;
    if (isShow) rootTarget->SetActive(showActive);
    else if (isHide) rootTarget->SetActive(hideActive);
}

void UITween::SendOwnMessage(const char* method) {
    if (engine::IsAlive(gameObject())) gameObject()->SendMessage(method, {}, false);
}

// ---- own-name forms

void UITween::ShowAllThisName() {
    // Only this component's own isShow is tested, and the call then forces every registered
    // component with the name. If this one is already shown, the others are left alone too.
    if (!isShow) ShowTween(std::string_view(tweenName), true);
}

void UITween::HideAllThisName() {
    if (!isHide) HideTween(std::string_view(tweenName), true);
}

void UITween::ShowUIByName() { ShowTween(std::string_view(tweenName), true); }
void UITween::HideUIByName() { HideTween(std::string_view(tweenName), true); }
void UITween::SetUIShowByName() { SetTweenShow(std::string_view(tweenName)); }
void UITween::SetUITargetByName() { SetTweenTarget(std::string_view(tweenName)); }
void UITween::SetUIHideByName() { SetTweenHide(std::string_view(tweenName)); }

// ---- cached pieces

engine::RectTransform* UITween::GetRectTrandform() {
    // A failed lookup is not remembered: while the reference is empty each call looks again, so a
    // component added later is found. The cast gives null on an object with a plain transform.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform.get();
}

engine::Graphic* UITween::GetImage() {
    if (!image) image = gameObject()->GetComponent<engine::Graphic>();
    return image.get();
}

engine::Image* UITween::GetUIImage() {
    if (!_uiImage) _uiImage = gameObject()->GetComponent<engine::Image>();
    return _uiImage.get();
}

engine::CanvasGroup* UITween::GetCanvasGroup() {
    if (!canvasGroup) canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    return canvasGroup.get();
}

engine::SpriteRenderer* UITween::GetSpriteRender() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    return spriteRenderer.get();
}

void UITween::CheckAndAddCanvasGroup() {
    if (!GetCanvasGroup()) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void UITween::UpdateCurrentGradientColorValue() { set_GetColorValue(colorGradient.Evaluate(currentGradient)); }

// ---- bindings and values

bool UITween::MakeBinding(UITweenPropertyBinding& out) {
    // Works in two steps: tweenType picks the property, then the property picks which component to
    // fetch. For example, uiPosition without isTransfromPosition becomes AnchoredPosition and
    // fetches the RectTransform. A new tween type needs a case here, in ValueFor and in
    // StoreValue, and the kind of value that ValueFor returns has to suit the property bound here.
    Property property;
    switch (tweenType) {
        case UITweenType::uiPosition:
            property = isTransfromPosition ? Property::LocalPosition : Property::AnchoredPosition;
            break;
        case UITweenType::uiScale: property = Property::LocalScale; break;
        case UITweenType::uiRotate: property = Property::LocalEulerAngles; break;
        case UITweenType::uiRectTransfrom: property = Property::SizeDelta; break;
        case UITweenType::uiColor: property = Property::Color; break;
        case UITweenType::CanvasGroupAlpha: property = Property::CanvasGroupAlpha; break;
        case UITweenType::FillAmount: property = Property::FillAmount; break;
        case UITweenType::uiColorGradient: property = Property::GradientPosition; break;
        default: return false;
    }
    UITweenPropertyBinding::Parts parts;
    parts.transform = transform();
    switch (property) {
        case Property::AnchoredPosition:
        case Property::SizeDelta: parts.rect = GetRectTrandform(); break;
        case Property::Color:
        case Property::GradientPosition:
            if (isSprite) parts.sprite = GetSpriteRender();
            else parts.graphic = GetImage();
            parts.gradientPosition = &currentGradient;
            parts.gradient = &colorGradient;
            parts.owner = this;
            break;
        case Property::CanvasGroupAlpha: parts.canvasGroup = GetCanvasGroup(); break;
        case Property::FillAmount: parts.image = GetUIImage(); break;
        default: break;
    }
    out = UITweenPropertyBinding(property, parts);
    return true;
}

// Reads the stored triple for the tween type; with uiScale and Role::Hidden it gives hideScale.
// The lambda names UITweenValue as its return type because the triples differ in type.
UITweenValue UITween::ValueFor(Role role) const {
    auto pick = [role](const auto& start, const auto& target, const auto& hidden) -> UITweenValue {
        return role == Role::Start ? start : role == Role::Target ? target : hidden;
    };
    switch (tweenType) {
        case UITweenType::uiPosition: return pick(showStartPosition, showTargetPosition, hidePosition);
        case UITweenType::uiScale: return pick(showStartScale, showTargetScale, hideScale);
        case UITweenType::uiRotate: return pick(showStartAngle, showTargetAngle, hideAngle);
        case UITweenType::uiRectTransfrom: return pick(showStartSize, showTargetSize, hideSize);
        case UITweenType::uiColor: return pick(showStartColor, showTargetColor, hideColor);
        case UITweenType::CanvasGroupAlpha: return pick(startAlpha, showTargetAlpha, hideAlpha);
        case UITweenType::FillAmount: return pick(startFillAmont, showTargetFillAmont, hideFillAmont);
        case UITweenType::uiColorGradient:
            return pick(showStartColorGradient, showTargetColorGradient, hideColorGradient);
    }
    return 0.0f;
}

engine::Vector3 UITween::GetPositionValue() {
    if (isTransfromPosition) return transform()->localPosition();
    engine::RectTransform* rect = GetRectTrandform();
    return rect ? rect->anchoredPosition3D() : engine::Vector3{};
}

void UITween::set_GetPositionValue(engine::Vector3 value) {
    if (isTransfromPosition) transform()->set_localPosition(value);
    else if (engine::RectTransform* rect = GetRectTrandform()) rect->set_anchoredPosition3D(value);
}

engine::Vector3 UITween::GetRotationValue() { return transform()->localEulerAngles(); }
void UITween::set_GetRotationValue(engine::Vector3 value) { transform()->set_localEulerAngles(value); }
engine::Vector3 UITween::GetScaleValue() { return transform()->localScale(); }
void UITween::set_GetScaleValue(engine::Vector3 value) { transform()->set_localScale(value); }

engine::Vector2 UITween::GetUiRectSizeValue() {
    engine::RectTransform* rect = GetRectTrandform();
    return rect ? rect->sizeDelta() : engine::Vector2{};
}

void UITween::set_GetUiRectSizeValue(engine::Vector2 value) {
    if (engine::RectTransform* rect = GetRectTrandform()) rect->set_sizeDelta(value);
}

engine::Color UITween::GetColorValue() {
    if (isSprite) {
        engine::SpriteRenderer* sprite = GetSpriteRender();
        return sprite ? sprite->color : engine::Color{};
    }
    engine::Graphic* graphic = GetImage();
    return graphic ? graphic->color : engine::Color{};
}

void UITween::set_GetColorValue(engine::Color value) {
    if (isSprite) {
        if (engine::SpriteRenderer* sprite = GetSpriteRender()) sprite->color = value;
    } else if (engine::Graphic* graphic = GetImage()) {
        graphic->color = value;
    }
}

float UITween::AlphaValue() {
    engine::CanvasGroup* group = GetCanvasGroup();
    return group ? group->alpha : 0.0f;
}

void UITween::set_AlphaValue(float value) {
    if (engine::CanvasGroup* group = GetCanvasGroup()) group->alpha = value;
}

float UITween::FillAmountValue() {
    engine::Image* uiImage = GetUIImage();
    return uiImage ? uiImage->fillAmount() : 0.0f;
}

void UITween::set_FillAmountValue(float value) {
    if (engine::Image* uiImage = GetUIImage()) uiImage->set_fillAmount(value);
}

void UITween::set_GradientValue(float value) {
    currentGradient = value;
    UpdateCurrentGradientColorValue();
}

// Captures the object's present look as one of the three poses, the reverse of ValueFor. Storing
// Role::Hidden with uiRotate, for instance, copies the current local Euler angles into hideAngle
// and leaves showStartAngle and showTargetAngle alone.
void UITween::StoreValue(Role role) {
    auto store = [role](auto& start, auto& target, auto& hidden, auto value) {
        (role == Role::Start ? start : role == Role::Target ? target : hidden) = value;
    };
    // Guards the colour cases: without a sprite renderer or graphic the stored colours stay as
    // they are instead of being replaced by a default colour.
    const bool hasColor = isSprite ? GetSpriteRender() != nullptr : GetImage() != nullptr;
    switch (tweenType) {
        case UITweenType::uiPosition:
            store(showStartPosition, showTargetPosition, hidePosition, GetPositionValue());
            break;
        case UITweenType::uiScale: store(showStartScale, showTargetScale, hideScale, GetScaleValue()); break;
        case UITweenType::uiRotate: store(showStartAngle, showTargetAngle, hideAngle, GetRotationValue()); break;
        case UITweenType::uiRectTransfrom:
            store(showStartSize, showTargetSize, hideSize, GetUiRectSizeValue());
            break;
        case UITweenType::uiColor:
            if (hasColor) store(showStartColor, showTargetColor, hideColor, GetColorValue());
            break;
        case UITweenType::CanvasGroupAlpha:
            // The group must exist before AlphaValue reads it, or its fallback of 0 would be
            // stored as if it were the object's alpha.
            CheckAndAddCanvasGroup();
            store(startAlpha, showTargetAlpha, hideAlpha, AlphaValue());
            break;
        case UITweenType::FillAmount:
            if (GetUIImage()) store(startFillAmont, showTargetFillAmont, hideFillAmont, FillAmountValue());
            break;
        case UITweenType::uiColorGradient:
            store(showStartColorGradient, showTargetColorGradient, hideColorGradient, currentGradient);
            if (hasColor) store(showStartColor, showTargetColor, hideColor, GetColorValue());
            break;
    }
}

void UITween::UpdateShowStartValue() { StoreValue(Role::Start); }
void UITween::UpdateTargetValue() { StoreValue(Role::Target); }
void UITween::UpdateHideValue() { StoreValue(Role::Hidden); }

namespace {

// Walks the caller's own list without copying it, so an action must not add to or remove from that
// list. Dead entries are skipped without a message.
template <class Fn>
void ForEachLive(const std::vector<Ref<UITween>>& list, Fn fn) {
    for (const Ref<UITween>& r : list)
        if (UITween* t = r.get()) fn(*t);
}

template <class Fn>
void ForEachLive(std::span<UITween* const> array, Fn fn) {
    for (UITween* t : array)
        if (engine::IsAlive(t)) fn(*t);
}

}  // namespace

void UITween::UpdateShowStartValue(const TweenList& list) {
    ForEachLive(list, [](UITween& t) { t.UpdateShowStartValue(); });
}
void UITween::UpdateTargetValue(const TweenList& list) {
    ForEachLive(list, [](UITween& t) { t.UpdateTargetValue(); });
}
void UITween::UpdateHideValue(const TweenList& list) {
    ForEachLive(list, [](UITween& t) { t.UpdateHideValue(); });
}
void UITween::UpdateCurrentGradientColorValue(const TweenList& list) {
    ForEachLive(list, [](UITween& t) { t.UpdateCurrentGradientColorValue(); });
}

// ---- registry and static families

bool UITween::IsRegistered(const UITween* tween) {
    return std::any_of(totalTweenList.begin(), totalTweenList.end(),
                       [tween](const Ref<UITween>& r) { return r.get() == tween; });
}

// Calls action once for each registered component with the name, including those that register
// while it runs. Suppose A and B share the name and A's action enables C, which has it too: pass
// one handles A and B, pass two handles C, and pass three finds nobody new and ends the loop.
void UITween::ForEachNamed(std::string_view tweenId, const std::function<void(UITween&)>& action) {
    // An empty id would match every component without a name.
    if (tweenId.empty()) return;
    // The name is copied: an action may rename the component that owns the viewed text.
    const std::string name(tweenId);
    std::unordered_set<const UITween*> visited;
    bool visitedAny = true;
    while (visitedAny) {
        visitedAny = false;
        std::erase_if(totalTweenList, [](const Ref<UITween>& r) { return !r; });
        // Actions can enable or disable components, which changes totalTweenList and could
        // invalidate an iterator over it; hence the walk over a copy.
        const std::vector<Ref<UITween>> snapshot = totalTweenList;
        for (const Ref<UITween>& entry : snapshot) {
            UITween* t = entry.get();
            // The copy can be out of date, so registration is tested again: a component that an
            // earlier action disabled is passed over. The visited set keeps later passes from
            // repeating an action and lets the loop come to an end.
            if (!t || visited.count(t) || !IsRegistered(t) || t->tweenName != name) continue;
            visited.insert(t);
            visitedAny = true;
            action(*t);
        }
    }
}

void UITween::LogNullItem() {
    engine::Debug::LogError("Target Item is null. --> " + engine::ToText(engine::Time::time()));
}

// With ingorePreState true a component that is already shown plays again; with false it is left
// alone, even in mid-show, because Show sets isShow at once and not on completion.
void UITween::ShowIfNeeded(UITween& t, bool ingorePreState) {
    if (ingorePreState || !t.isShow) t.Show();
}

void UITween::HideIfNeeded(UITween& t, bool ingorePreState) {
    if (ingorePreState || !t.isHide) t.Hide();
}

void UITween::ShowTween(std::string_view tweenId, bool ingorePreState) {
    ForEachNamed(tweenId, [ingorePreState](UITween& t) { ShowIfNeeded(t, ingorePreState); });
}
void UITween::ShowTween(UITween* item, bool ingorePreState) {
    if (!engine::IsAlive(item)) return LogNullItem();
    ShowIfNeeded(*item, ingorePreState);
}
// Each name is a separate ForEachNamed call with its own visited set, so a name listed twice with
// ingorePreState true plays its components twice.
void UITween::ShowTween(const NameList& list, bool ingorePreState) {
    for (const std::string& name : list) ShowTween(std::string_view(name), ingorePreState);
}
void UITween::ShowTween(bool ingorePreState, std::span<const std::string> array) {
    for (const std::string& name : array) ShowTween(std::string_view(name), ingorePreState);
}
void UITween::ShowTween(const TweenList& list, bool ingorePreState) {
    ForEachLive(list, [ingorePreState](UITween& t) { ShowIfNeeded(t, ingorePreState); });
}
void UITween::ShowTween(bool ingorePreState, std::span<UITween* const> array) {
    ForEachLive(array, [ingorePreState](UITween& t) { ShowIfNeeded(t, ingorePreState); });
}

// Follows the ShowTween family form by form, with isHide as the state tested. A component with
// neither flag set plays under both families, whatever ingorePreState says.
void UITween::HideTween(std::string_view tweenId, bool ingorePreState) {
    ForEachNamed(tweenId, [ingorePreState](UITween& t) { HideIfNeeded(t, ingorePreState); });
}
void UITween::HideTween(UITween* item, bool ingorePreState) {
    if (!engine::IsAlive(item)) return LogNullItem();
    HideIfNeeded(*item, ingorePreState);
}
void UITween::HideTween(const NameList& list, bool ingorePreState) {
    for (const std::string& name : list) HideTween(std::string_view(name), ingorePreState);
}
void UITween::HideTween(bool ingorePreState, std::span<const std::string> array) {
    for (const std::string& name : array) HideTween(std::string_view(name), ingorePreState);
}
void UITween::HideTween(const TweenList& list, bool ingorePreState) {
    ForEachLive(list, [ingorePreState](UITween& t) { HideIfNeeded(t, ingorePreState); });
}
void UITween::HideTween(bool ingorePreState, std::span<UITween* const> array) {
    ForEachLive(array, [ingorePreState](UITween& t) { HideIfNeeded(t, ingorePreState); });
}

// The three snap families differ only in the snap they call.
namespace {

using SnapOf = void (UITween::*)();

void SnapNamed(std::string_view tweenId, SnapOf snap) {
    UITween::ForEachNamed(tweenId, [snap](UITween& t) { (t.*snap)(); });
}

}  // namespace

void UITween::SnapItem(UITween* item, SnapOf snap) {
    if (!engine::IsAlive(item)) return LogNullItem();
    (item->*snap)();
}

// SetTweenShow goes to the start value and leaves its components flagged as hidden; the end pose
// of a show is reached with SetTweenTarget.
void UITween::SetTweenShow(std::string_view tweenId) { SnapNamed(tweenId, &UITween::SetShow); }
void UITween::SetTweenShow(UITween* item) { SnapItem(item, &UITween::SetShow); }
void UITween::SetTweenShow(const NameList& list) {
    for (const std::string& name : list) SnapNamed(name, &UITween::SetShow);
}
void UITween::SetTweenShow(std::span<const std::string> array) {
    for (const std::string& name : array) SnapNamed(name, &UITween::SetShow);
}
void UITween::SetTweenShow(const TweenList& list) { ForEachLive(list, [](UITween& t) { t.SetShow(); }); }
void UITween::SetTweenShow(std::span<UITween* const> array) { ForEachLive(array, [](UITween& t) { t.SetShow(); }); }

void UITween::SetTweenTarget(std::string_view tweenId) { SnapNamed(tweenId, &UITween::SetTarget); }
void UITween::SetTweenTarget(UITween* item) { SnapItem(item, &UITween::SetTarget); }
void UITween::SetTweenTarget(const NameList& list) {
    for (const std::string& name : list) SnapNamed(name, &UITween::SetTarget);
}
void UITween::SetTweenTarget(std::span<const std::string> array) {
    for (const std::string& name : array) SnapNamed(name, &UITween::SetTarget);
}
void UITween::SetTweenTarget(const TweenList& list) { ForEachLive(list, [](UITween& t) { t.SetTarget(); }); }
void UITween::SetTweenTarget(std::span<UITween* const> array) {
    ForEachLive(array, [](UITween& t) { t.SetTarget(); });
}

void UITween::SetTweenHide(std::string_view tweenId) { SnapNamed(tweenId, &UITween::SetHide); }
void UITween::SetTweenHide(UITween* item) { SnapItem(item, &UITween::SetHide); }
void UITween::SetTweenHide(const NameList& list) {
    for (const std::string& name : list) SnapNamed(name, &UITween::SetHide);
}
void UITween::SetTweenHide(std::span<const std::string> array) {
    for (const std::string& name : array) SnapNamed(name, &UITween::SetHide);
}
void UITween::SetTweenHide(const TweenList& list) { ForEachLive(list, [](UITween& t) { t.SetHide(); }); }
void UITween::SetTweenHide(std::span<UITween* const> array) { ForEachLive(array, [](UITween& t) { t.SetHide(); }); }

// Answers for registered components only, and true if at least one with the name is busy. The list
// is read in place, as nothing called here changes it.
bool UITween::GetIsTweening(std::string_view tweenId) {
    if (tweenId.empty()) return false;
    for (const Ref<UITween>& r : totalTweenList)
        if (UITween* t = r.get(); t && t->tweenName == tweenId && t->isTweening) return true;
    return false;
}

// Showing means the target value: with showFlag and withoutTween both true this snaps through
// SetTweenTarget, not SetTweenShow. ingorePreState counts only when a tween is played, since the
// snaps do not test the state.
void UITween::ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState, bool withoutTween) {
    if (showFlag) {
        if (withoutTween) SetTweenTarget(tweenName);
        else ShowTween(tweenName, ingorePreState);
    } else {
        if (withoutTween) SetTweenHide(tweenName);
        else HideTween(tweenName, ingorePreState);
    }
}

void UITween::ToggleToState(const TweenList& list, bool showFlag, bool ingorePreState, bool withoutTween) {
    if (showFlag) {
        if (withoutTween) SetTweenTarget(list);
        else ShowTween(list, ingorePreState);
    } else {
        if (withoutTween) SetTweenHide(list);
        else HideTween(list, ingorePreState);
    }
}

void UITween::ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween, std::span<UITween* const> array) {
    if (showFlag) {
        if (withoutTween) SetTweenTarget(array);
        else ShowTween(ingorePreState, array);
    } else {
        if (withoutTween) SetTweenHide(array);
        else HideTween(ingorePreState, array);
    }
}

// Copies field by field onto a live target and plays nothing itself. The cached component
// references are left out, because they have to point at the target's own object.
void UITween::ConfigureFromTemplateTween(UITween* target, const UITween* templateTween) {
    if (!engine::IsAlive(target) || !engine::IsAlive(templateTween)) return LogNullItem();
    UITween& t = *target;
    const UITween& s = *templateTween;
    t.tweenType = s.tweenType;
    // Lookup compares tweenName at each call and the list holds the component, not the name, so a
    // rename needs no new registration; calls by the former name no longer find the target.
    t.tweenName = s.tweenName;
    t.showTime = s.showTime;
    t.hideTime = s.hideTime;
    t.showDelayTime = s.showDelayTime;
    t.hideDelayTime = s.hideDelayTime;
    t.showEase = s.showEase;
    t.useShowAnmation = s.useShowAnmation;
    t.useHideAnmation = s.useHideAnmation;
    t.showAnimationCurve = s.showAnimationCurve;
    t.hideAnimationgCurve = s.hideAnimationgCurve;
    t.hideEase = s.hideEase;
    t.ignoreTimeScale = s.ignoreTimeScale;
    t.showLoopTime = s.showLoopTime;
    t.showLoopType = s.showLoopType;
    t.hideLoopTime = s.hideLoopTime;
    t.hideLoopType = s.hideLoopType;
    t.autoPlay = s.autoPlay;
    t.autoPlayThisID = s.autoPlayThisID;
    t.isTweening = s.isTweening;
    t.isRelated = s.isRelated;
    t.isTransfromPosition = s.isTransfromPosition;
    t.isSprite = s.isSprite;
    t.isShow = s.isShow;
    t.isHide = s.isHide;
    t.useTweenOverCall = s.useTweenOverCall;
    t.ShowOverNextIDToPlayer = s.ShowOverNextIDToPlayer;
    t.HideOverNextIDToPlayer = s.HideOverNextIDToPlayer;
    t.ShowOverNextIDToPlayerDelay = s.ShowOverNextIDToPlayerDelay;
    t.HideOverNextIDToPlayerDelay = s.HideOverNextIDToPlayerDelay;
    t.showOverIsUseShow = s.showOverIsUseShow;
    t.HideOverIsUseShow = s.HideOverIsUseShow;
    t.showStartPosition = s.showStartPosition;
    t.showTargetPosition = s.showTargetPosition;
    t.hidePosition = s.hidePosition;
    t.showStartAngle = s.showStartAngle;
    t.showTargetAngle = s.showTargetAngle;
    t.hideAngle = s.hideAngle;
    t.showStartScale = s.showStartScale;
    t.showTargetScale = s.showTargetScale;
    t.hideScale = s.hideScale;
    t.showStartSize = s.showStartSize;
    t.showTargetSize = s.showTargetSize;
    t.hideSize = s.hideSize;
    t.showStartColor = s.showStartColor;
    t.showTargetColor = s.showTargetColor;
    t.hideColor = s.hideColor;
    t.startAlpha = s.startAlpha;
    t.showTargetAlpha = s.showTargetAlpha;
    t.hideAlpha = s.hideAlpha;
    t.hideActive = s.hideActive;
    t.showActive = s.showActive;
    // Each component holds its own copy of the function and clears it after its own tween, so a
    // callback pending on the template can run once for each of the two.
    t.OverCallBack = s.OverCallBack;
    // The content-bound calls are copied; listeners that code added stay with their event.
    t.TweenStartEvent = s.TweenStartEvent;
    t.TweenOverEvent = s.TweenOverEvent;
    // A root that is the template's own object becomes the target's own object; copying it
    // unchanged would make the target switch the template on and off. Any other root is shared by
    // both components.
    if (!s.rootTarget) t.rootTarget = nullptr;
    else if (s.rootTarget.get() == s.gameObject()) t.rootTarget = t.gameObject();
    else t.rootTarget = s.rootTarget;
}

}  // namespace game::Tessaly::Widget
