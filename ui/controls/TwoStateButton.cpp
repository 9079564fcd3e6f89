/*
 * Routes the three state changes through Show, which replaces the sprite of the Image on the same
 * object. The normal look keeps the image's current size, while ChangeToSelect and ChangeTo, even
 * with id 0, fit it to the sprite.
 */
#include "ui/controls/TwoStateButton.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void TwoStateButton::ChangeToNormal() { Show(0, false); }
void TwoStateButton::ChangeToSelect() { Show(1, true); }
void TwoStateButton::ChangeTo(int id) { Show(id, true); }

void TwoStateButton::Show(int id, bool nativeSize) {
    auto* image = gameObject()->GetComponent<engine::Image>();
    if (!image) {
        engine::Debug::LogError("TwoStateButton needs an Image on " + gameObject()->name(), gameObject());
        return;
    }
    // Also catches a list left short, such as one entry when ChangeToSelect asks for index 1.
    if (id < 0 || id >= static_cast<int>(icons.size())) {
        engine::Debug::LogError("TwoStateButton has no icon " + std::to_string(id) + " on " + gameObject()->name(),
                                gameObject());
        return;
    }
    image->sprite = icons[static_cast<size_t>(id)];
    if (nativeSize) image->SetNativeSize();
}

}  // namespace game
