#include "services/rewards/WatchAdToSkipLevelControl.h"

#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "services/WatchAdToUnlockItem.h"
#include "services/rewards/LevelSkip.h"
#include "shell/data/Main.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace game {

void WatchAdToSkipLevelControl::Start() {
    if (skipButtons.empty()) GetSkipButtons();
    if (CanShowSkipButton()) {
        for (auto& button : skipButtons) {
            if (!button) continue;
            button->onNoAvailable.AddListener(this, [this] { OnAdNoAvailable(); });
            button->OnReward.AddListener(this, [this] { OnSkilLevel(); });
        }
        return;
    }
    for (auto& button : skipButtons)
        if (button) button->gameObject()->SetActive(false);
}

void WatchAdToSkipLevelControl::GetSkipButtons() {
    skipButtons.clear();
    for (auto* button : gameObject()->GetComponentsInChildren<WatchAdButtonWithTwoStates>(true))
        skipButtons.emplace_back(button);
}

bool WatchAdToSkipLevelControl::CanShowSkipButton() {
    bool result = true;
    Main* main = Main::Sington();
    const int nowlevel = main->GetUserData()->nowlevel();
    std::shared_ptr<VexLevelDataData> next = NextLevelOrNull();
    if (!next || next->Time() <= 0.0f) {
        engine::Debug::Log(" Last Level", this);
        result = false;
    } else {
        engine::Debug::Log(next->Key, this);
        if (next->isunlcok()) {
            engine::Debug::Log("Next Level unlocked", this);
            result = false;
        } else if (!enabled()) {
            engine::Debug::Log("Has Skip Level", this);
            result = false;
        }
    }
    engine::Debug::Log("Can Show Skip Button : " + std::to_string(nowlevel) + " --> " + (result ? "True" : "False"),
                       this);
    return result;
}

void WatchAdToSkipLevelControl::OnAdNoAvailable() {
    InfoWindowsCtrl::AddInfo(gameObject(), WatchAdToUnlockItem::noAdsAvailable, "", true, "");
}

void WatchAdToSkipLevelControl::OnSkilLevel() {
    if (!CanShowSkipButton()) return;
    set_enabled(false);
    auto user = Main::Sington()->GetUserData();
    user->set_nowlevel(user->nowlevel() + 1);
    Main::Sington()->GetNowLevelData(user->nowlevel())->set_isunlcok(true);
    engine::AudioManager::StopEverything();
    ReloadPlayScene();
}

}  // namespace game
