#pragma once

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SDKComponent.h"

namespace game {

// The buy-or-watch question for a locked item. It answers the asking object by method name:
// the buy answer on "buy", the advert answer once a rewarded video has paid out. One at a time.
class WatchAdToUnlockItem : public SDKComponent {
public:
    static inline const std::string noAdsAvailable = "No Ad Available.\nPlease check your internet connection.";
    static engine::Ref<WatchAdToUnlockItem> sington;

    engine::Ref<engine::Text> info;
    engine::Ref<engine::Text> itembuyText;
    engine::Ref<engine::Image> buttonimage;
    std::shared_ptr<engine::Sprite> havead;
    std::shared_ptr<engine::Sprite> noad;
    engine::Ref<engine::GameObject> messTarget;
    std::string buyFunction;
    std::string watchadFunction;

    static void AddInfo(engine::GameObject* target, const std::string& info, const std::string& itemtext,
                        const std::string& buyFunction, const std::string& watchadFunction);

    void OnBuy();
    void OnWatchAd();
    void Close();
    void OnRewardAdCompleted() override;

    void Update() override;

private:
    void Send(const std::string& method);
};

}  // namespace game
