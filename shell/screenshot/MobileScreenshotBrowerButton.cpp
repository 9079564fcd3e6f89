/*
 * Keeps the count of saved pictures in a static value and in Prefs, and shows it on the badge.
 * Changes go through the static FreshElementCount(int), which clamps, stores and then has the live
 * button redraw through the bool overload. Start registers the instance and loads the stored
 * count. Clicking hands over to the manager, whose Show clears the count.
 */
#include "shell/screenshot/MobileScreenshotBrowerButton.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "shell/screenshot/MobileScreenshotManager.h"

namespace game::MobileScreenshot {

using engine::TransformTween;
using engine::UpdateType;
using engine::Vector3;

int MobileScreenshotBrowerButton::GetElementCount() { return engine::Prefs::GetInt(kElementCountKey, 0); }

void MobileScreenshotBrowerButton::SetElementCount(int count) { engine::Prefs::SetInt(kElementCountKey, count); }

// The argument type picks the overload: an int changes the count, a bool only redraws. The store
// is updated even when there is no button to redraw.
void MobileScreenshotBrowerButton::FreshElementCount(int count) {
    elementCount = std::max(0, count);
    SetElementCount(elementCount);
    if (auto* button = Instance()) button->FreshElementCount(false);
}

// Adds to the static count, which Start fills from the store.
void MobileScreenshotBrowerButton::AddElementCount(int count) { FreshElementCount(elementCount + count); }

void MobileScreenshotBrowerButton::ClearElementCount() { FreshElementCount(0); }

void MobileScreenshotBrowerButton::Reset() { rootTransform = gameObject()->GetComponent<engine::RectTransform>(); }

void MobileScreenshotBrowerButton::Start() {
    _instance = this;
    if (!rootTransform) rootTransform = gameObject()->GetComponent<engine::RectTransform>();
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, [this] { ShowScreenshotBrowser(); });
    }
    elementCount = std::max(0, GetElementCount());
    // Sets the badge without a tween, so a count left from an earlier run does not animate in.
    FreshElementCount(true);
}

void MobileScreenshotBrowerButton::FreshElementCount(bool withoutTween) {
    if (targetElementCountText) targetElementCountText->text = std::to_string(elementCount);
    if (!dotFlag) return;
    engine::Transform* dot = dotFlag.get();
    // An earlier tween still running would compete with the new one for the same scale.
    engine::Tweens::Kill(dot);
    if (elementCount <= 0) {
        if (withoutTween) {
            dot->set_localScale(Vector3::zero());
        } else {
            TransformTween::Scale(dot, 0.0f, 0.2f).SetUpdate(UpdateType::Unscaled);
        }
    } else if (withoutTween) {
        dot->set_localScale(Vector3::one());
    } else if (dot->localScale() != Vector3::one()) {
        TransformTween::Scale(dot, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(UpdateType::Unscaled);
    } else {
        // Two yoyo loops go up to 1.2 and back to 1, 0.4 s in all.
        TransformTween::Scale(dot, 1.2f, 0.2f).SetLoops(2, engine::LoopType::Yoyo).SetUpdate(UpdateType::Unscaled);
    }
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowser() {
    if (auto* manager = MobileScreenshotManager::Instance()) manager->Show(0);
}

void MobileScreenshotBrowerButton::ShowScreenshotBrowserWithIndex() {
    // Read before Show, which sets the count to zero.
    const int index = elementCount;
    if (auto* manager = MobileScreenshotManager::Instance()) manager->Show(index);
}

}  // namespace game::MobileScreenshot
