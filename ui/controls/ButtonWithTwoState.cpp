/*
 * Swaps the sprite on the button's own Image, looked up again for each change; without an Image
 * the change is logged as an error and dropped. Only the off state resizes the image to its
 * sprite.
 */
#include "ui/controls/ButtonWithTwoState.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

namespace {
engine::Image* ImageOf(engine::Behaviour& owner) {
    auto* image = owner.gameObject()->GetComponent<engine::Image>();
    if (!image) engine::Debug::LogError("ButtonWithTwoState needs an Image on " + owner.gameObject()->name());
    return image;
}
}  // namespace

void ButtonWithTwoState::ChangeToOn() {
    if (auto* image = ImageOf(*this)) image->sprite = iconOn;
}

void ButtonWithTwoState::ChangeToOff() {
    if (auto* image = ImageOf(*this)) {
        image->sprite = iconOff;
        image->SetNativeSize();
    }
}

}  // namespace game
