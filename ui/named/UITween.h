#pragma once

#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "ui/UITweenPropertyBinding.h"

namespace engine {
class Graphic;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The game-wide tween of one property of its own object: a show tween from a start value to
// a target value and a hide tween from the target value to a hide value. Any part of the game
// shows, hides or snaps every tween of a name through the statics, with no reference held:
// the tween names are the contract between the screens and their content. There is no
// registry: each by-name call searches the loaded scenes afresh, so a panel made or removed a
// moment ago is already (or no longer) found.
class UITween final : public engine::Behaviour {
public:
    enum class UITweenType : int { uiPosition = 0, uiScale = 1, uiRotate = 2, uiRectTransfrom = 3, uiColor = 4 };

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
    engine::AnimationCurve hideAnimationgCurve;
    engine::Ease hideEase = engine::Ease::Linear;
    bool ignoreTimeScale = true;
    int showLoopTime = 1;
    engine::LoopType showLoopType = engine::LoopType::Restart;
    int hideLoopTime = 1;
    engine::LoopType hideLoopType = engine::LoopType::Restart;
    bool autoPlay = false;
    bool autoPlayThisID = false;
    bool isTweening = false;
    bool isRelated = false;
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
    engine::Vector3 showStartPosition, showTargetPosition, hidePosition;
    engine::Vector3 showStartAngle, showTargetAngle, hideAngle;
    engine::Vector3 showStartScale, showTargetScale, hideScale;
    engine::Vector2 showStartSize, showTargetSize, hideSize;
    engine::Color showStartColor, showTargetColor, hideColor;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Graphic> image;

    // By name over the loaded scenes (active objects only), or over `list`, where
    // `ignoreName` acts on every element whatever its name. None looks at the current state.
    static void ShowTween(const std::string& tweenId);
    static void ShowTween(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName);
    static void HideTween(const std::string& tweenId);
    static void HideTween(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName);
    static bool GetIsTweening(const std::string& tweenId);
    static bool GetIsTweening(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenShow(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenTarget(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName);
    static void SetTweenHide(const std::string& tweenId);
    static void SetTweenHide(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName);

    void Show();
    void Hide();
    // Snaps to the start, target or hide values, stopping every tween of the animated piece.
    void SetShow();
    void SetTarget();
    void SetHide();
    void ShowAllThisName();
    void HideAllThisName();
    void ShowUIByName();
    void HideUIByName();

    engine::RectTransform* GetRectTrandform();
    engine::Graphic* GetImage();
    // Looked up on every call, never cached.
    engine::SpriteRenderer* GetSpriteRender();

    // Completion of a show or hide tween (the last loop); plays the chained name if asked.
    void TweenOver();
    void ShowOverPlayNextTween();
    void HideOverPlayNextTween();

    void Awake() override;
    void Start() override;

private:
    enum class Role { Start, Target, Hidden };

    static std::vector<UITween*> FindAll();
    template <class Act>
    static void ForEachNamed(const std::string& tweenId, const std::vector<UITween*>& list, bool ignoreName, Act act);

    UITweenPropertyBinding Binding();
    UITweenValue ValueFor(Role role) const;
    void Play(bool show);
    void Snap(Role role);
    void Chain(float delay, void (UITween::*play)());
};

}  // namespace game
