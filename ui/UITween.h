/*
 * Holds the settings, state and operations of a component that moves one property between stored
 * values. MakeBinding turns the tween type into a UITweenPropertyBinding, a Role picks one of the
 * stored values, and StartTween and Snap are both phrased in those roles. The static calls accept
 * a name, a component or a list; names refer to the shared registry, which ForEachNamed walks.
 * Completion is passed on through OverCallBack, TweenOverEvent and the settings for a next tween
 * name.
 */
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Gradient.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/UITweenPropertyBinding.h"

namespace game::Tessaly::Widget {

// The panel framework's tween component: animates one property of its own object between a
// start, a target and a hide value. Show runs start -> target, Hide target -> hide, and the
// three snaps jump to one of the values. Enabled components sit in a registry, so any code can
// show, hide or snap every component of a tween name.
class UITween : public engine::Behaviour {
public:
    // Eight kinds face nine binding properties, because a position can be either the anchored
    // position of the rect or the local position of the transform. The numbers are written out, so
    // reordering the lines leaves the values alone; a new kind needs an unused number.
    enum class UITweenType {
        uiPosition = 0,
        uiScale = 1,
        uiRotate = 2,
        uiRectTransfrom = 3,
        uiColor = 4,
        CanvasGroupAlpha = 5,
        FillAmount = 6,
        uiColorGradient = 7,
    };

    static inline bool ShowDebug = true;

    UITweenType tweenType = UITweenType::uiPosition;
    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0.0f;
    float hideDelayTime = 0.0f;
    engine::Ease showEase = engine::Ease::Linear;
    bool useShowAnmation = false;
    bool useHideAnmation = false;
    engine::AnimationCurve showAnimationCurve;
    // The spelling is also used in RegisterTweenTimingFields, once as the member and once as the
    // registered string. Renaming the member breaks that template until it follows; changing the
    // string changes the name the field is registered under.
    engine::AnimationCurve hideAnimationgCurve;
    engine::Ease hideEase = engine::Ease::Linear;
    bool ignoreTimeScale = true;
    // A number of runs, not a length of time: it is an int and fits the loops parameter of
    // StartTween, while the float times fit duration and delay.
    int showLoopTime = 1;
    engine::LoopType showLoopType = engine::LoopType::Restart;
    int hideLoopTime = 1;
    engine::LoopType hideLoopType = engine::LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
    bool isHideFromTarget = true;
    bool isTransfromPosition = false;
    bool isSprite = false;
    bool isShow = false;
    bool isHide = false;
    bool useTweenOverCall = false;
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0.0f;
    float HideOverNextIDToPlayerDelay = 0.0f;
    bool showOverIsUseShow = true;
    bool HideOverIsUseShow = true;
    // Each kind keeps its own start, target and hide values, so changing tweenType leaves the
    // values entered for other kinds as they were. Position, angle and scale are Vector3 but size
    // is Vector2, and the binding does not convert between them.
    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor, showTargetColor, hideColor;
    float startAlpha = 0.0f, showTargetAlpha = 0.0f, hideAlpha = 0.0f;
    float startFillAmont = 0.0f, showTargetFillAmont = 0.0f, hideFillAmont = 0.0f;
    engine::Gradient colorGradient;
    float currentGradient = 0.0f;
    float showStartColorGradient = 0.0f, showTargetColorGradient = 0.0f, hideColorGradient = 0.0f;
    bool hideActive = false;
    bool showActive = true;
    engine::Ref<engine::GameObject> rootTarget;
    engine::Ref<UITween> m_handler;
    // Runs once, at the next completion of any tween of this component, and is then cleared.
    std::function<void()> OverCallBack;
    // Bound in content like a button's click; code adds listeners too.
    engine::SceneEvent TweenStartEvent;
    engine::SceneEvent TweenOverEvent;
    engine::Tween waitForDestroyTweener;
    engine::Ref<engine::RectTransform> rectTransform;
    // Typed as Graphic despite its name; the Image is held in _uiImage. The binding keeps the same
    // split: colour goes to its graphic part, fill amount to its image part.
    engine::Ref<engine::Graphic> image;
    engine::Ref<engine::Image> _uiImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // The enabled components, in order of enabling. Held, never owned.
    static inline std::vector<engine::Ref<UITween>> totalTweenList;

    // ---- lifecycle
    void Awake() override;
    // The registry lists components in order of enabling, so a call by name does not reach one
    // that is disabled at that moment.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- instance operations
    void Show();
    void Hide();
    void SetShow();
    void SetTarget();
    void SetHide();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();
    void SetUIShowByName();
    void SetUITargetByName();
    void SetUIHideByName();
    // Hides; the callback is not kept (nothing in the game relies on it running).
    void PerformOnHideTweens(std::function<void()> callBack);
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();
    void RaiseTweenStartEvent();
    void RaiseTweenOverEvent();
    UITween* GetTweenHandler() const { return m_handler.get(); }
    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    engine::Image* GetUIImage();
    engine::CanvasGroup* GetCanvasGroup();
    engine::SpriteRenderer* GetSpriteRender();
    // The alpha kind depends on a canvas group. Without one the binding's CanTween is false, so
    // Get gives 0, Set and Kill return at once and TweenTo gives an empty handle.
    void CheckAndAddCanvasGroup();
    void UpdateCurrentGradientColorValue();
    // The body is empty, so a callable passed here is never run; nothing the program depends on
    // may sit inside it.
    void LogInfo(const std::function<void()>&) {}
    void LogInfo(const std::string&) {}

    // ---- live values of each kind, for authoring tools
    engine::Vector3 GetPositionValue();
    void set_GetPositionValue(engine::Vector3 value);
    engine::Vector3 GetRotationValue();
    void set_GetRotationValue(engine::Vector3 value);
    engine::Vector3 GetScaleValue();
    void set_GetScaleValue(engine::Vector3 value);
    engine::Vector2 GetUiRectSizeValue();
    void set_GetUiRectSizeValue(engine::Vector2 value);
    engine::Color GetColorValue();
    void set_GetColorValue(engine::Color value);
    engine::Color uIComponentColor() { return GetColorValue(); }
    void set_uIComponentColor(engine::Color value) { set_GetColorValue(value); }
    float AlphaValue();
    void set_AlphaValue(float value);
    float FillAmountValue();
    void set_FillAmountValue(float value);
    void set_GradientValue(float value);

    void UpdateShowStartValue();
    void UpdateTargetValue();
    void UpdateHideValue();
    static void UpdateShowStartValue(const std::vector<engine::Ref<UITween>>& list);
    static void UpdateTargetValue(const std::vector<engine::Ref<UITween>>& list);
    static void UpdateHideValue(const std::vector<engine::Ref<UITween>>& list);
    static void UpdateCurrentGradientColorValue(const std::vector<engine::Ref<UITween>>& list);

    // ---- by name, one component, names, components
    using TweenList = std::vector<engine::Ref<UITween>>;
    using NameList = std::vector<std::string>;

    // The name is a view, not a copy, so the string behind it must stay alive and unchanged for
    // the whole call.
    static void ShowTween(std::string_view tweenId, bool ingorePreState);
    static void ShowTween(UITween* item, bool ingorePreState);
    static void ShowTween(const NameList& list, bool ingorePreState);
    // The flag comes first in the span forms and last in the vector forms. A vector of Refs fits
    // only the TweenList form; raw component pointers need the span form.
    static void ShowTween(bool ingorePreState, std::span<const std::string> array);
    static void ShowTween(const TweenList& list, bool ingorePreState);
    static void ShowTween(bool ingorePreState, std::span<UITween* const> array);

    static void HideTween(std::string_view tweenId, bool ingorePreState);
    static void HideTween(UITween* item, bool ingorePreState);
    static void HideTween(const NameList& list, bool ingorePreState);
    static void HideTween(bool ingorePreState, std::span<const std::string> array);
    static void HideTween(const TweenList& list, bool ingorePreState);
    static void HideTween(bool ingorePreState, std::span<UITween* const> array);

    static void SetTweenShow(std::string_view tweenId);
    static void SetTweenShow(UITween* item);
    static void SetTweenShow(const NameList& list);
    // A vector of strings could convert to this span too, but overload resolution prefers the
    // exact match with NameList. This form serves plain arrays and parts of a sequence.
    static void SetTweenShow(std::span<const std::string> array);
    static void SetTweenShow(const TweenList& list);
    static void SetTweenShow(std::span<UITween* const> array);

    static void SetTweenTarget(std::string_view tweenId);
    static void SetTweenTarget(UITween* item);
    static void SetTweenTarget(const NameList& list);
    static void SetTweenTarget(std::span<const std::string> array);
    static void SetTweenTarget(const TweenList& list);
    static void SetTweenTarget(std::span<UITween* const> array);

    static void SetTweenHide(std::string_view tweenId);
    static void SetTweenHide(UITween* item);
    static void SetTweenHide(const NameList& list);
    static void SetTweenHide(std::span<const std::string> array);
    static void SetTweenHide(const TweenList& list);
    static void SetTweenHide(std::span<UITween* const> array);

    static bool GetIsTweening(std::string_view tweenId);
    static void ToggleToState(std::string_view tweenName, bool showFlag, bool ingorePreState, bool withoutTween);
    static void ToggleToState(const TweenList& list, bool showFlag, bool ingorePreState, bool withoutTween);
    static void ToggleToState(bool showFlag, bool ingorePreState, bool withoutTween, std::span<UITween* const> array);
    static void ConfigureFromTemplateTween(UITween* target, const UITween* templateTween);

    // Each registered component of that name, once, in registry order. Works on a snapshot,
    // so a component leaving mid-walk does not make the walk skip the next one; components
    // joining mid-walk (a root target activated by a show) are visited after the others.
    static void ForEachNamed(std::string_view tweenId, const std::function<void(UITween&)>& action);

private:
    // Says which of the three stored values is meant, whatever the kind, so the signatures of
    // StartTween and Snap stay the same for each tween type.
    enum class Role { Start, Target, Hidden };

    // The binding of this component's kind; none for a kind outside the eight.
    bool MakeBinding(UITweenPropertyBinding& out);
    // The variant must hold the type that the kind's property expects, such as Vector2 for a size
    // or float for alpha. With another type the binding's Set writes nothing and TweenTo returns
    // an empty handle.
    UITweenValue ValueFor(Role role) const;
    void StoreValue(Role role);
    // The binding's TweenTo leaves ease, loops and delay to its caller, so they arrive here as
    // arguments and one function can serve both the show and the hide settings. Curve and ease are
    // both passed, with useCurve to pick between them.
    engine::Tween StartTween(Role from, Role to, bool jump, float duration, float delay, int loops,
                             engine::LoopType loopType, bool useCurve, const engine::AnimationCurve& curve,
                             engine::Ease ease);
    void Snap(Role role);
    void ApplyRootActivity();
    void SendOwnMessage(const char* method);
    void PlayNextByName(bool show, float delay);

    static void LogNullItem();
    // The member pointer has the signature of SetShow, SetTarget and SetHide, so one helper can
    // serve all three static snap families. Calling through it needs a non-null item.
    static void SnapItem(UITween* item, void (UITween::*snap)());
    static bool IsRegistered(const UITween* tween);
    // Takes a reference, so a caller that starts from a pointer has to deal with null before it
    // gets here.
    static void ShowIfNeeded(UITween& t, bool ingorePreState);
    static void HideIfNeeded(UITween& t, bool ingorePreState);
};

}  // namespace game::Tessaly::Widget
