#include "services/rewards/WatchADsToSkipLevel.h"

#include "services/SDKManager.h"
#include "services/rewards/LevelSkip.h"
#include "shell/data/Main.h"
#include "shell/scenes/Loading.h"

namespace game {

void WatchADsToSkipLevel::Start() {
    if (!watchADToSkipLevel) return;
    engine::Ref<WatchADsToSkipLevel> self(this);
    watchADToSkipLevel->finishWatchAdAction = [self] {
        if (self) self->SuccessSkipLevel();
    };
    watchADToSkipLevel->availableActionButton = [self](RewardWatchAdButton* target) {
        if (self) self->OnClickWatchVideo(target);
    };
}

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton* target) {
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(target);
}

void WatchADsToSkipLevel::SuccessSkipLevel() {
    if (skipped_) return;
    skipped_ = true;
    std::shared_ptr<VexLevelDataData> next = NextLevelOrNull();
    if (!next) {
        Loading::LoadScene("Cover", "Loading");
        return;
    }
    next->set_isunlcok(true);
    auto user = Main::Sington()->GetUserData();
    user->set_nowlevel(user->nowlevel() + 1);
    ReloadPlayScene();
}

}  // namespace game
