#pragma once

#include <functional>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// One slot of the five-day window: its caption, its picture before and after it is paid, its
// amount (hidden as "+???" when asked) and the coins it pays.
class DayItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> day;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> hasImage;
    engine::Ref<engine::Text> money;
    int coins = 0;
    bool hideMoney = false;
    engine::Ref<engine::Animator> showAnimator;
    std::shared_ptr<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getCoinsAudio;
    // Set by the window that pays this slot: runs in the frame the coins are added, so the
    // window records the day together with them.
    std::function<void()> onPaid;

    void Awake() override;

    void SetToHasGet();
    void SetToNoGet() {}
    void ShowAnimate();
    void PlayGetCoins();
    void PlaySound();
};

}  // namespace game
