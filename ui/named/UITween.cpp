/*
 * Moves one property of a UI element between three stored values: start, target and hidden. The
 * static calls gather UITween objects, filter them by tweenName and pass each match to Show, Hide
 * or a snapping method. Play binds the property chosen by tweenType, starts the tween and leaves
 * the ending to TweenOver, which may set off the next named tween. These paths share the flags
 * isShow, isHide and isTweening, which also steer the guarded calls and the chaining.
 */
#include "ui/named/UITween.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace game {

using Property = UITweenPropertyBinding::Property;

// ---- by name

std::vector<UITween*> UITween::FindAll() { return engine::GameObject::FindObjectsOfType<UITween>(); }

template <class Act>
void UITween::ForEachNamed(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName, Act act) {
    // With ignoreName set the id plays no part and the whole list is acted on. Dead entries are
    // dropped before their name is read, as a caller's list can outlive its tweens.
    for (UITween* tween : list) {
        if (!engine::IsAlive(tween)) continue;
        if (ignoreName || tween->tweenName == tweenId) act(*tween);
    }
}

// The forms taking just a name search the scene again on each call, so tweens created since the
// last call are found too; passing a list avoids that search.
void UITween::ShowTween(const std::string& tweenId) { ShowTween(tweenId, FindAll(), false); }
void UITween::ShowTween(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName) {
    ForEachNamed(tweenId, list, ignoreName, [](UITween& t) { t.Show(); });
}

void UITween::HideTween(const std::string& tweenId) { HideTween(tweenId, FindAll(), false); }
void UITween::HideTween(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName) {
    ForEachNamed(tweenId, list, ignoreName, [](UITween& t) { t.Hide(); });
}

bool UITween::GetIsTweening(const std::string& tweenId) { return GetIsTweening(tweenId, FindAll(), false); }
bool UITween::GetIsTweening(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName) {
    // Stops at the first match still running; an empty list or an unknown name gives false.
    for (UITween* tween : list)
        if (engine::IsAlive(tween) && (ignoreName || tween->tweenName == tweenId) && tween->isTweening) return true;
    return false;
}

// Snaps to the start value, from which a show begins, and leaves isShow and isHide alone.
// SetTweenTarget is the one that snaps to the fully shown value.
void UITween::SetTweenShow(const std::string& tweenId) { SetTweenShow(tweenId, FindAll(), false); }
void UITween::SetTweenShow(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName) {
    ForEachNamed(tweenId, list, ignoreName, [](UITween& t) { t.SetShow(); });
}

void UITween::SetTweenTarget(const std::string& tweenId) { SetTweenTarget(tweenId, FindAll(), false); }
void UITween::SetTweenTarget(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName) {
    ForEachNamed(tweenId, list, ignoreName, [](UITween& t) { t.SetTarget(); });
}

void UITween::SetTweenHide(const std::string& tweenId) { SetTweenHide(tweenId, FindAll(), false); }
void UITween::SetTweenHide(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName) {
    ForEachNamed(tweenId, list, ignoreName, [](UITween& t) { t.SetHide(); });
}

// Checks this object's flag alone, then acts on the whole name. Play sets isShow at once, so a
// repeat call during a running show does nothing.
void UITween::ShowAllThisName() {
    if (!isShow) ShowTween(tweenName);
}

void UITween::HideAllThisName() {
    if (!isHide) HideTween(tweenName);
}

void UITween::ShowUIByName() { ShowTween(tweenName); }

void UITween::HideUIByName() { HideTween(tweenName); }

// ---- playing

void UITween::Show() { Play(true); }

void UITween::Hide() { Play(false); }

void UITween::Play(bool show) {
    // Set before any delay has passed, so the guarded calls see the new direction while the tween
    // is still waiting.
    isShow = show;
    isHide = !show;
    const float delay = show ? showDelayTime : hideDelayTime;
    const char* message = show ? "OMNAUIShow" : "OMNAUIHide";
    // Sent after the delay whether or not anything listens (the UI sounds do, when present).
    engine::Tweens::DelayedCall(delay, [this, message] { gameObject()->SendMessage(message, {}, false); },
                                ignoreTimeScale)
        .SetLink(this);

    UITweenPropertyBinding binding = Binding();
    // A hide starts from the show target, not from wherever a running show has got to.
    if (!isRelated) binding.Set(ValueFor(show ? Role::Start : Role::Target));
    // Unless isRelated is set, the value has just been snapped without waiting, so the element
    // rests at its starting point throughout the delay. With isRelated there is no snap, and
    // SetRelative below makes this end value an offset: 100 from a present 40 leads to 140.
    engine::Tween tween = binding.TweenTo(ValueFor(show ? Role::Target : Role::Hidden), show ? showTime : hideTime);
    // Without its piece (no graphic, sprite or rect) nothing moves and nothing would ever
    // complete, so the state stays as it was rather than tweening for ever.
    if (!tween) return;
    tween.SetDelay(delay)
        .SetLoops(show ? showLoopTime : hideLoopTime, show ? showLoopType : hideLoopType)
        .SetRelative(isRelated)
        .SetLink(this)
        .OnComplete([this] { TweenOver(); });
    // Keeps the motion in step with the message's delay, which follows the same flag, and lets it
    // run while a tip holds the time scale at 0.
    if (ignoreTimeScale) tween.SetUpdate(engine::UpdateType::Unscaled);
    // Set only once a tween exists, because TweenOver, which clears it, is reached through that
    // tween's completion.
    isTweening = true;
    const bool useCurve = show ? useShowAnmation : useHideAnmation;
    if (useCurve) tween.SetEase(show ? showAnimationCurve : hideAnimationgCurve);
    else tween.SetEase(show ? showEase : hideEase);
}

void UITween::TweenOver() {
    isTweening = false;
    // This switch governs the chaining alone; isTweening has been cleared either way.
    if (!useTweenOverCall) return;
    // The flags are read now, so the chain follows the last call made, not the tween that ended.
    if (isShow && !ShowOverNextIDToPlayer.empty())
        Chain(ShowOverNextIDToPlayerDelay, &UITween::ShowOverPlayNextTween);
    if (isHide && !HideOverNextIDToPlayer.empty())
        Chain(HideOverNextIDToPlayerDelay, &UITween::HideOverPlayNextTween);
}

void UITween::Chain(float delay, void (UITween::*play)()) {
    // A delay of exactly 0 plays the next tween at once, inside the completion callback; other
    // values go through a delayed call that follows this tween's choice of time.
    if (delay == 0.0f) {
        (this->*play)();
        return;
    }
    engine::Tweens::DelayedCall(delay, [this, play] { (this->*play)(); }, ignoreTimeScale).SetLink(this);
}

// The flag picks the direction for the next name, so the end of a show can just as well hide
// another element.
void UITween::ShowOverPlayNextTween() {
    if (showOverIsUseShow) ShowTween(ShowOverNextIDToPlayer);
    else HideTween(ShowOverNextIDToPlayer);
}

void UITween::HideOverPlayNextTween() {
    if (HideOverIsUseShow) ShowTween(HideOverNextIDToPlayer);
    else HideTween(HideOverNextIDToPlayer);
}

// ---- snapping

void UITween::SetShow() { Snap(Role::Start); }

// Marks the element as shown, so HideAllThisName will act afterwards and ShowAllThisName will not.
void UITween::SetTarget() {
    isShow = true;
    isHide = false;
    Snap(Role::Target);
}

void UITween::SetHide() {
    isShow = false;
    isHide = true;
    Snap(Role::Hidden);
}

void UITween::Snap(Role role) {
    UITweenPropertyBinding binding = Binding();
    // Stopped before the value is written; a tween still running would overwrite it on its next
    // step.
    binding.Kill();
    binding.Set(ValueFor(role));
    // Cleared here rather than through TweenOver, so a snap does not set off the next named tween.
    isTweening = false;
}

// ---- parts and values

engine::RectTransform* UITween::GetRectTrandform() {
    // Found on first use and then kept, so it also works ahead of Awake. On an object with a plain
    // transform the cast stays null and is tried again on each call.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform.get();
}

engine::Graphic* UITween::GetImage() {
    if (!image) image = gameObject()->GetComponent<engine::Graphic>();
    return image.get();
}

engine::SpriteRenderer* UITween::GetSpriteRender() { return gameObject()->GetComponent<engine::SpriteRenderer>(); }

// Fills in the parts the chosen property needs. One that is missing stays null, and Play then gets
// no tween and stops early.
UITweenPropertyBinding UITween::Binding() {
    UITweenPropertyBinding::Parts parts;
    parts.transform = transform();
    Property property = Property::AnchoredPosition;
    switch (tweenType) {
        case UITweenType::uiPosition:
            // Local position works on the plain transform, so the rect is looked up for the
            // anchored form alone.
            property = isTransfromPosition ? Property::LocalPosition : Property::AnchoredPosition;
            if (!isTransfromPosition) parts.rect = GetRectTrandform();
            break;
        case UITweenType::uiScale: property = Property::LocalScale; break;
        case UITweenType::uiRotate: property = Property::LocalEulerAngles; break;
        case UITweenType::uiRectTransfrom:
            property = Property::SizeDelta;
            parts.rect = GetRectTrandform();
            break;
        case UITweenType::uiColor:
            property = Property::Color;
            // Colour sits on a sprite renderer or on a UI graphic; isSprite says which of the two
            // to look for.
            if (isSprite) parts.sprite = GetSpriteRender();
            else parts.graphic = GetImage();
            parts.owner = this;
            break;
    }
    return UITweenPropertyBinding(property, parts);
}

UITweenValue UITween::ValueFor(Role role) const {
    // The stated return type turns positions, sizes and colours alike into one UITweenValue. For
    // uiScale with Role::Hidden, for example, the result is hideScale.
    auto pick = [role](const auto& start, const auto& target, const auto& hidden) -> UITweenValue {
        return role == Role::Start ? start : role == Role::Target ? target : hidden;
    };
    switch (tweenType) {
        case UITweenType::uiPosition: return pick(showStartPosition, showTargetPosition, hidePosition);
        case UITweenType::uiScale: return pick(showStartScale, showTargetScale, hideScale);
        case UITweenType::uiRotate: return pick(showStartAngle, showTargetAngle, hideAngle);
        case UITweenType::uiRectTransfrom: return pick(showStartSize, showTargetSize, hideSize);
        case UITweenType::uiColor: return pick(showStartColor, showTargetColor, hideColor);
    }
    // Reached when tweenType matches none of the cases above.
    return showStartPosition;
}

// ---- lifecycle

void UITween::Awake() {
    isTweening = false;
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void UITween::Start() {
    // autoPlay starts this tween alone, while autoPlayThisID starts the live tweens found under
    // the same name.
    if (autoPlay) Show();
    if (autoPlayThisID) ShowTween(tweenName);
}

}  // namespace game
