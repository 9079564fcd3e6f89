/*
 * Swaps the sprite of the object's Image for an entry of icons, each public call ending in Show.
 */
#include "ui/TwoStateButton.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

void TwoStateButton::ChangeToNormal() { Show(0, false); }

void TwoStateButton::ChangeToSelect() { Show(1, true); }

void TwoStateButton::ChangeTo(int id) { Show(id, true); }

void TwoStateButton::Show(int id, bool nativeSize) {
    auto* image = gameObject()->GetComponent<engine::Image>();
    // With two icons, ids 0 and 1 pass; -1 or 2 is logged and the sprite stays.
    if (!image || id < 0 || id >= static_cast<int>(icons.size())) {
        engine::Debug::LogError("Button " + name() + " has no image or no look " + std::to_string(id), this);
        return;
    }
    image->sprite = icons[static_cast<size_t>(id)];
    if (nativeSize) image->SetNativeSize();
}

}  // namespace game
