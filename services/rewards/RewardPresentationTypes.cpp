#include "services/rewards/RewardPresentationTypes.h"

#include "services/rewards/GetRewardAnim.h"
#include "services/rewards/RewardResponses.h"
#include "services/rewards/RewardResponsesWatchAD.h"
#include "services/rewards/WatchADsToSkipLevel.h"
#include "services/rewards/WatchAdToSkipLevelControl.h"
#include "services/rewards/skiplevelContral.h"

namespace game {

void RegisterRewardPresentationTypes(engine::TypeRegistry& reg) {
    reg.Type<RewardResponses>("RewardResponses")
        .Base<engine::Behaviour>()
        .Field("MoneyImage", &RewardResponses::MoneyImage)
        .Field("timeText", &RewardResponses::timeText)
        .Field("FlyText", &RewardResponses::FlyText)
        .Field("totalText", &RewardResponses::totalText)
        .Method("CoinReward", &RewardResponses::CoinReward)
        .Method("CoinRewardWithAnim", &RewardResponses::CoinRewardWithAnim)
        .Method("hideAniMoney", &RewardResponses::hideAniMoney);

    using W = RewardResponsesWatchAD;
    reg.Type<W>("RewardResponsesWatchAD")
        .Base<engine::Behaviour>()
        .Field("cashAnim", &W::cashAnim)
        .Field("cashAnimText", &W::cashAnimText)
        .Field("TargetText", &W::TargetText)
        .Field("TargetTotalText", &W::TargetTotalText)
        .Field("TargetMultiText", &W::TargetMultiText)
        .Method("CoinReward", &W::CoinReward)
        .Method("CoinRewardWithAnim", &W::CoinRewardWithAnim)
        .Method("CoinCountRewardWithAnim", static_cast<void (W::*)(int)>(&W::CoinCountRewardWithAnim))
        .Method("ToggleWatchAdButton", &W::ToggleWatchAdButton);

    reg.Type<GetRewardAnim>("GetRewardAnim")
        .Base<engine::Behaviour>()
        .Field("targetText", &GetRewardAnim::targetText)
        .Field("animTime", &GetRewardAnim::animTime)
        .Field("moveOffset", &GetRewardAnim::moveOffset)
        .Method("PlayAnim", &GetRewardAnim::PlayAnim);

    reg.Type<WatchADsToSkipLevel>("WatchADsToSkipLevel")
        .Base<engine::Behaviour>()
        .Field("watchADToSkipLevel", &WatchADsToSkipLevel::watchADToSkipLevel)
        .Method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel);

    reg.Type<WatchAdToSkipLevelControl>("WatchAdToSkipLevelControl")
        .Base<engine::Behaviour>()
        .Field("skipButtons", &WatchAdToSkipLevelControl::skipButtons)
        .Method("GetSkipButtons", &WatchAdToSkipLevelControl::GetSkipButtons)
        .Method("OnAdNoAvailable", &WatchAdToSkipLevelControl::OnAdNoAvailable)
        .Method("OnSkilLevel", &WatchAdToSkipLevelControl::OnSkilLevel);

    reg.Type<skiplevelContral>("skiplevelContral").Base<engine::Behaviour>();
}

}  // namespace game
