/*
 * Picks a random starting index, then lets Change show a text, fade it in and queue its own next
 * call.
 */
#include "ui/effects/ChangeText.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "ui/effects/FadeInAlpha.h"

namespace game {

void ChangeText::Start() {
    nowIndex = strs.empty() ? 0 : engine::Random::Range(0, static_cast<int>(strs.size()));
    Change();
}

void ChangeText::Change() {
    if (strs.empty()) {
        if (!loggedEmpty_) engine::Debug::LogError("ChangeText has no texts on " + gameObject()->name(), gameObject());
        loggedEmpty_ = true;
        return;
    }
    // The index moves on before it is used: with 3 texts and a drawn index of 2, text 0 shows
    // first.
    nowIndex = (nowIndex + 1) % static_cast<int>(strs.size());
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (text) text->text = strs[static_cast<size_t>(nowIndex)];
    Invoke("Change", changetime);
    FadeInAlpha(text, 0.5f);
}

}  // namespace game
