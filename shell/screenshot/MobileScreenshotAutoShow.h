#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/screenshot/ScreenshotData.h"

namespace game::MobileScreenshot {

class MobileScreenshotBrowerButton;
class MobileScreenshotElement;

// The preview that opens after each capture: the new picture over a dimmed background, the
// game paused meanwhile. It closes by flying the picture into the gallery button (save) or
// sliding it away after deleting its file (discard); in automatic mode it saves by itself.
// Closing releases the capture lock.
class MobileScreenshotAutoShow : public engine::Behaviour {
public:
    bool enableAutoShow = true;
    float autoHideShowDuration = 2.0f;
    float intervalLeft = 0.0f;
    engine::Ref<MobileScreenshotElement> showElement;
    float hideTweenDuration = 0.5f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float delayShow = -1.0f;
    bool autoHide = false;
    bool setTimeScale = true;
    engine::Ref<MobileScreenshotBrowerButton> browerButton;
    float maxAnimationLocalScale = 0.25f;
    engine::Ref<engine::RectTransform> animationRoot;
    engine::Ref<engine::RectTransform> animationHidePosition;
    engine::Ref<engine::RectTransform> animationSavePosition;
    engine::Ref<engine::RectTransform> animationSaveInitPosition;
    engine::Vector3 initLocalPosition;
    engine::Vector3 initLocalScale{1.0f, 1.0f, 1.0f};
    std::vector<engine::Ref<engine::GameObject>> buttons;
    engine::Ref<engine::Image> bgMask;
    engine::Color initBgMaskColor;
    engine::Vector3 saveAnimationDurationVector{0.4f, 0.25f, 0.75f};
    engine::Vector3 saveAnimationRotationValueVector{20.0f, -45.0f, -405.0f};
    engine::Ease saveMoveTweenType = engine::Ease::Linear;

    void Reset();  // editor: names the object
    void Start() override;
    void Update() override;

    bool ShowWithCheck(const ScreenshotDataPtr& data);
    void Hide(bool withoutTween = false);
    void Hide() { Hide(false); }
    void SaveCurrentScreenshot();
    void DiscardCurrentScreenshot();
    void BeginSaveAnimation();
    void BeginHideAnimation(bool saveFlag = false);
    void EndAnimation(bool addElementFlag);

    // The time scale the closing gives back (the manager sets it per capture): 1, or 0 when
    // the capture found the game paused.
    void SetCloseTimeScale(float scale) { closeTimeScale_ = scale; }

private:
    void HideBackgroundAndButtons();
    // Stops a flight still under way from an earlier picture, settling it as it would have
    // ended, so it cannot touch the picture shown next.
    void SettlePendingFlight();

    float closeTimeScale_ = 1.0f;
    bool started_ = false;
    bool flightPending_ = false;
    bool flightSaves_ = false;
    bool closed_ = true;  // the shown picture's Hide(true) has run
};

}  // namespace game::MobileScreenshot
