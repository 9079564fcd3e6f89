/*
 * Cycles tip sprites from a random starting index; Change reschedules itself by name, and an empty
 * list ends the chain before that.
 */
#include "ui/effects/ChangeTips.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "ui/effects/FadeInAlpha.h"

namespace game {

void ChangeTips::Start() {
    nowIndex = tipsSprite.empty() ? 0 : engine::Random::Range(0, static_cast<int>(tipsSprite.size()));
    Change();
}

void ChangeTips::Change() {
    if (tipsSprite.empty()) {
        if (!loggedEmpty_) engine::Debug::LogError("ChangeTips has no sprites on " + gameObject()->name(), gameObject());
        loggedEmpty_ = true;
        return;
    }
    // The modulo wraps the last sprite to the first: with 4 sprites, index 3 is followed by 0.
    nowIndex = (nowIndex + 1) % static_cast<int>(tipsSprite.size());
    if (tipsImage) tipsImage->sprite = tipsSprite[static_cast<size_t>(nowIndex)];
    Invoke("Change", changetime);
    FadeInAlpha(tipsImage.get(), 0.5f);
}

}  // namespace game
