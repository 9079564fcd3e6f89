#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SDKComponent.h"

namespace game {

// A rewarded-video button without a cooldown. In the shop ("shop") a paid-out video also
// flies a coin picture in and tells the coin counter to refresh.
class WatchADsGetRewardNoWait : public SDKComponent {
public:
    std::string keyWord;
    engine::Ref<engine::Button> watchAdButton;
    engine::Ref<engine::Button> noAdButton;
    float keepTime = 0.0f;
    engine::SceneEvent OnReward;
    engine::Ref<engine::Image> MoneyImage;
    engine::Ref<engine::Text> moneytext;
    int getMoneyCount = 1000;

    void OnWatchVideo();
    void OnRewardAdCompleted() override;
    void hideAniMoney();

    void Start() override;
    void Update() override;

private:
    void FollowReadiness();
};

}  // namespace game
