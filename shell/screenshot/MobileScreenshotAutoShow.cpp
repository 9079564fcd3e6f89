/*
 * Runs the preview with tweens and a countdown. ShowWithCheck activates the object and loads the
 * picture; saving, discarding or the automatic countdown starts a flight, whose last tween calls
 * EndAnimation, and that closes through Hide(true) and puts the moved parts back for the next
 * picture. The flight tweens use unscaled time because the preview may hold the time scale at 0.
 * flightPending_ and closed_ make sure that a flight is settled once and a picture closed once.
 */
#include "shell/screenshot/MobileScreenshotAutoShow.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/io/File.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"
#include "shell/TimeManager.h"
#include "shell/screenshot/MobileScreenshotBrowerButton.h"
#include "shell/screenshot/MobileScreenshotElement.h"
#include "shell/screenshot/MobileScreenshotManager.h"

namespace game::MobileScreenshot {

using engine::Tween;
using engine::TransformTween;
using engine::UpdateType;
using engine::Vector3;

namespace {
float Diagonal(const engine::RectTransform* rect) {
    const engine::Rect r = rect->rect();
    return std::sqrt(r.width * r.width + r.height * r.height);
}

// Adds to the present rotation, so successive turns sum up: the default 20, -45 and -405 end at
// -430 degrees, more than a full turn.
Tween TurnAboutZ(engine::Transform* t, float degrees, float duration) {
    return TransformTween::Rotate(t, Vector3{0.0f, 0.0f, degrees}, duration, engine::RotateMode::LocalAxisAdd);
}
}  // namespace

void MobileScreenshotAutoShow::Reset() { gameObject()->set_name("MobileScreenshotAutoShow"); }

// Records the resting pose and mask colour that EndAnimation goes back to; in automatic mode the
// resting position is zero instead of the one found.
void MobileScreenshotAutoShow::Start() {
    started_ = true;
    if (animationRoot) {
        initLocalPosition = animationRoot->localPosition();
        initLocalScale = animationRoot->localScale();
    }
    if (bgMask) initBgMaskColor = bgMask->color;
    if (autoHide) {
        initLocalPosition = Vector3::zero();
        if (animationRoot) animationRoot->set_localPosition(initLocalPosition);
    }
}

// On false nothing was opened, and the caller must release the capture lock itself. On true the
// lock stays held until Hide(true).
bool MobileScreenshotAutoShow::ShowWithCheck(const ScreenshotDataPtr& data) {
    if (!browerButton) browerButton = MobileScreenshotBrowerButton::Instance();
    if (!enableAutoShow || ScreenshotData::IsNullOrEmpty(data)) return false;
    // Has to run before closed_ is cleared: settling ends in Hide(true), which would otherwise
    // take the new picture for the old one and release the new capture's lock.
    SettlePendingFlight();
    closed_ = false;
    if (delayShow > 0.0f) {
        engine::Tweens::DelayedCall(delayShow, [this] { gameObject()->SetActive(true); }, true).SetLink(this);
    } else {
        gameObject()->SetActive(true);
    }
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    if (showElement) showElement->Load(data);
    intervalLeft = autoHideShowDuration;
    if (autoHide) {
        // Two intervals, 4 s by default, pass before the picture saves itself.
        intervalLeft = 2.0f * autoHideShowDuration;
        for (auto& b : buttons) {
            if (b) b->SetActive(false);
        }
    }
    return true;
}

void MobileScreenshotAutoShow::Update() {
    // Set again on each frame, so a scale changed elsewhere does not last while the preview is
    // open.
    if (setTimeScale) TimeManager::set_scale(0.0f);
    if (!autoHide) return;
    if (intervalLeft > 0.0f) {
        intervalLeft -= engine::Time::unscaledDeltaTime();
        if (intervalLeft <= 0.0f) Hide(false);
    } else if (canvasGroup && canvasGroup->alpha > 0.0f) {
        // The cap keeps one slow frame from swallowing the fade: with a 0.5 s duration alpha drops
        // by at most 0.04 a frame, so it takes 25 frames or more.
        const float step = std::clamp(engine::Time::unscaledDeltaTime(), 0.0f, 0.02f);
        canvasGroup->alpha -= (1.0f / hideTweenDuration) * step;
        if (canvasGroup->alpha <= 0.0f) Hide(true);
    }
}

// Hide(false) does not close anything by itself; in automatic mode it starts the save flight.
// Hide(true) does the closing.
void MobileScreenshotAutoShow::Hide(bool withoutTween) {
    if (!withoutTween) {
        if (autoHide) {
            BeginSaveAnimation();
        } else {
            intervalLeft = -1.0f;
        }
        return;
    }
    // In automatic mode the fade closes the preview before its flight ends, and the flight's
    // end closes it again: the second close must not touch the lock or the scale.
    if (closed_) return;
    closed_ = true;
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    gameObject()->SetActive(false);
    if (setTimeScale) TimeManager::set_scale(closeTimeScale_);
    if (auto* manager = MobileScreenshotManager::Instance()) manager->UnlockScreenshotProcess();
}

void MobileScreenshotAutoShow::SaveCurrentScreenshot() { BeginSaveAnimation(); }

// The file goes before the slide starts, and the false flag keeps the picture out of the gallery
// button's count.
void MobileScreenshotAutoShow::DiscardCurrentScreenshot() {
    if (showElement && showElement->data && !showElement->data->path.empty()) engine::File::Delete(showElement->data->path);
    BeginHideAnimation(false);
}

// With the default durations the picture shrinks and turns for 0.4 s, rests for 0.2 s, then flies
// for 0.75 s, so the flight ends after 1.35 s.
void MobileScreenshotAutoShow::BeginSaveAnimation() {
    if (!animationRoot) {
        // With nothing to animate the end is run at once, or the capture lock would stay held.
        EndAnimation(true);
        return;
    }
    const Vector3 d = saveAnimationDurationVector;
    const Vector3 r = saveAnimationRotationValueVector;
    float endScale = maxAnimationLocalScale;
    Vector3 target = Vector3::zero();
    if (browerButton && browerButton->gameObject()->activeInHierarchy() && browerButton->rootTransform) {
        const float rootDiagonal = Diagonal(animationRoot.get());
        // Twice the button's diagonal relative to the picture's: 100 against 1000 gives 0.2,
        // within the 0.25 limit, and the flight then shrinks it to 0.025. A zero diagonal gives 0,
        // raised to 0.01.
        const float ratio = rootDiagonal > 0.0f ? 2.0f * Diagonal(browerButton->rootTransform.get()) / rootDiagonal : 0.0f;
        endScale = std::clamp(ratio, 0.01f, maxAnimationLocalScale);
        target = browerButton->rootTransform->position();
    } else if (animationSavePosition) {
        target = animationSavePosition->position();
    }
    engine::Transform* root = animationRoot.get();
    flightPending_ = true;
    flightSaves_ = true;

    TransformTween::Scale(root, endScale, d.x).SetUpdate(UpdateType::Unscaled).SetLink(this);
    TurnAboutZ(root, r.x, d.x).SetUpdate(UpdateType::Unscaled).SetLink(this);
    if (animationSaveInitPosition) {
        TransformTween::Move(root, animationSaveInitPosition->position(), d.x).SetUpdate(UpdateType::Unscaled).SetLink(this);
    }

    const float second = d.x + 0.2f;
    TransformTween::Move(root, target, d.z).SetDelay(second).SetEase(saveMoveTweenType).SetUpdate(UpdateType::Unscaled).SetLink(this);
    TransformTween::Scale(root, endScale * 0.125f, d.z)
        .SetDelay(second)
        .SetEase(saveMoveTweenType)
        .SetUpdate(UpdateType::Unscaled)
        .SetLink(this);
    TurnAboutZ(root, r.y, d.y).SetDelay(second).SetEase(saveMoveTweenType).SetUpdate(UpdateType::Unscaled).SetLink(this);
    // This turn starts when the previous one stops and ends together with the move and the scale
    // (0.85 + 0.5 = 1.35 s), so it carries the completion. It needs d.z to be larger than d.y.
    TurnAboutZ(root, r.z, d.z - d.y)
        .SetDelay(second + d.y)
        .SetEase(saveMoveTweenType)
        .SetUpdate(UpdateType::Unscaled)
        .SetLink(this)
        .OnComplete([this] { EndAnimation(true); });
    HideBackgroundAndButtons();
}

void MobileScreenshotAutoShow::BeginHideAnimation(bool saveFlag) {
    if (!animationRoot || !animationHidePosition) {
        EndAnimation(saveFlag);
        return;
    }
    flightPending_ = true;
    // Kept so that SettlePendingFlight can end an interrupted flight with the same flag.
    flightSaves_ = saveFlag;
    TransformTween::Move(animationRoot.get(), animationHidePosition->position(), autoHideShowDuration * 0.5f)
        .SetUpdate(UpdateType::Unscaled)
        .SetLink(this)
        .OnComplete([this, saveFlag] { EndAnimation(saveFlag); });
    HideBackgroundAndButtons();
}

void MobileScreenshotAutoShow::HideBackgroundAndButtons() {
    if (bgMask) {
        engine::Image* mask = bgMask.get();
        engine::Tweens::To([mask] { return mask->color.a; }, [mask](float a) { mask->color.a = a; }, 0.0f,
                           autoHideShowDuration * 0.25f)
            .SetTarget(mask)
            .SetUpdate(UpdateType::Unscaled)
            .SetLink(this);
    }
    for (auto& b : buttons) {
        if (b) b->SetActive(false);
    }
}

// Shared end of every flight. The buttons, mask and pose are restored after Hide(true) has
// deactivated the object, so the jump back is not seen.
void MobileScreenshotAutoShow::EndAnimation(bool addElementFlag) {
    flightPending_ = false;
    engine::Debug::Log("EndShowAnimation");
    if (addElementFlag) MobileScreenshotBrowerButton::AddElementCount(1);
    Hide(true);
    for (auto& b : buttons) {
        if (b) b->SetActive(true);
    }
    if (bgMask) bgMask->color = initBgMaskColor;
    if (animationRoot) {
        animationRoot->set_localPosition(initLocalPosition);
        animationRoot->set_localScale(initLocalScale);
        animationRoot->set_localRotation(engine::Quaternion::identity());
    }
}

void MobileScreenshotAutoShow::SettlePendingFlight() {
    if (!flightPending_) return;
    // Killed before EndAnimation resets the pose, since running tweens would go on changing it
    // under the next picture.
    if (animationRoot) engine::Tweens::Kill(animationRoot.get());
    if (bgMask) engine::Tweens::Kill(bgMask.get());
    EndAnimation(flightSaves_);
}

}  // namespace game::MobileScreenshot
