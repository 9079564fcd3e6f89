/*
 * Sizes the root to 800 x 480 units and stretches it to the screen, once, in Awake.
 */
#include "shell/screen/ScreenResolutionManager.h"

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace game {

void ScreenResolutionManager::Awake() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) {
        engine::Debug::LogError("ScreenResolutionManager needs a UI rectangle on its object", gameObject());
        return;
    }
    rect->set_sizeDelta({800.0f, 480.0f});
    // A 1920 x 1080 screen gives scales of 2.4 and 2.25.
    rect->set_localScale({engine::Screen::width() / 800.0f, engine::Screen::height() / 480.0f, 1.0f});
}

}  // namespace game
