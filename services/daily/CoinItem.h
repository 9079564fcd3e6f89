#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "services/daily/OneDayItem.h"
#include "ui/UITween.h"

namespace game {

// The game's day slot: a caption, a taken marker, an open-extra marker, a tween per claim
// (the claim completes when the tween has shown) and a claim sound.
class CoinItem : public OneDayItem {
public:
    engine::Ref<engine::GameObject> ADRewardShow;
    engine::Ref<engine::GameObject> hasGotRewardShow;
    engine::Ref<engine::Text> dayText;
    engine::Ref<Tessaly::Widget::UITween> nomalRewardAnim;
    engine::Ref<Tessaly::Widget::UITween> ADsRewardAnim;
    std::shared_ptr<engine::AudioClip> sound;
    engine::Ref<engine::AudioSource> getRewardsAudio;

    void Int() override;
    void GetNomalReward(std::function<void()> callBack) override;
    void GetADsReward(std::function<void()> callBack) override;
    void SetWatchAds() override;
    void SetToHasGet() override;
    void SetTodayChoosed() override;
    void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) override;

private:
    void PlayThenRun(engine::Ref<Tessaly::Widget::UITween>& anim, std::function<void()> callBack);
};

}  // namespace game
