/*
 * Polls the hub each frame for a ready rewarded video and redraws the button only when the answer
 * changes. A tap runs the owner's callbacks for the state last polled, and the hub reports the
 * payout through OnRewardAdCompleted.
 */
#include "services/RewardWatchAdButton.h"

#include "services/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace game {

void RewardWatchAdButton::Awake() { SetAdState(); }

void RewardWatchAdButton::Update() {
    SDKManager* hub = SDKManager::Instance();
    adStateFlag = hub && hub->IsRewardAdReady();
    // SetAdState copies the flag into preAdStateFalg, so one change gives one redraw.
    if (adStateFlag != preAdStateFalg) SetAdState();
}

void RewardWatchAdButton::SetAdState() {
    if (adStateNoAvailableText) adStateNoAvailableText->gameObject()->SetActive(!adStateFlag);
    if (adStateAvailableText) adStateAvailableText->gameObject()->SetActive(adStateFlag);
    if (adStateImage) {
        adStateImage->sprite = adStateFlag ? availableSprite : noAvailableSprite;
        if (ResizesImage()) adStateImage->SetNativeSize();
    }
    preAdStateFalg = adStateFlag;
}

void RewardWatchAdButton::OnClickWatchVideo() {
    if (adStateFlag) {
        if (availableAction) availableAction();
        if (availableActionButton) availableActionButton(this);
        return;
    }
    if (noAvailableAction) noAvailableAction();
    if (noAvailableActionButton) noAvailableActionButton(this);
    // The tip comes after the owner's callbacks; ShowsTip() lets a subclass drop it.
    if (ShowsTip()) OnClickNoAvailableVideo();
}

void RewardWatchAdButton::OnClickNoAvailableVideo() {
    InfoWindowsCtrl::AddInfo(gameObject(), noVideoTip, "", true, "");
}

void RewardWatchAdButton::OnRewardAdCompleted() {
    if (finishWatchAdAction) finishWatchAdAction();
    if (finishWatchAdActionButton) finishWatchAdActionButton(this);
}

}  // namespace game
