/*
 * Pays a slot one second after ShowAnimate: PlayGetCoins adds the coins, runs onPaid, then
 * switches the picture and plays the animation and sound. SetToHasGet gives the taken look without
 * paying.
 */
#include "services/daily/DayItem.h"

#include <string>

#include "platform/core/GameObject.h"
#include "services/daily/ClaimSound.h"
#include "services/rewards/RewardCount.h"

namespace game {

void DayItem::Awake() {
    getCoinsAudio = AddClaimSound(gameObject(), sound);
    showAnimator = GetComponent<engine::Animator>();
    if (money) money->text = hideMoney ? "+???" : "+" + std::to_string(coins);
}

void DayItem::SetToHasGet() {
    if (money) money->text.clear();
    if (image) image->set_enabled(false);
    if (hasImage) hasImage->set_enabled(true);
}

void DayItem::ShowAnimate() {
    if (day) {
        day->text = "TODAY";
        day->color = engine::Color(1, 1, 1, 1);
    }
    Invoke("PlayGetCoins", 1.0f);
}

void DayItem::PlayGetCoins() {
    AddCoins(coins);
    if (onPaid) {
        // Moved out and cleared before the call, so one setting of onPaid runs at most once.
        auto paid = std::move(onPaid);
        onPaid = nullptr;
        paid();
    }
    if (money) money->text = "+" + std::to_string(coins);
    if (image) image->set_enabled(false);
    if (hasImage) hasImage->set_enabled(true);
    if (showAnimator) showAnimator->SetTrigger("GetCoins");
    PlaySound();
}

void DayItem::PlaySound() {
    if (getCoinsAudio) getCoinsAudio->Play();
}

}  // namespace game
