#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SDKComponent.h"

namespace game {

// A reward button whose whole behaviour comes from its owner's code: the owner starts the
// video (passing this button to the hub) and is told when it paid out. Shows whether a video
// is ready by a text pair and a picture. Without one, a tap can show the no-video tip.
class RewardWatchAdButton : public SDKComponent {
public:
    static inline const std::string noVideoTip = "Please check your internet connection";

    bool adStateFlag = false;
    bool preAdStateFalg = true;
    engine::Ref<engine::Text> adStateAvailableText;
    engine::Ref<engine::Text> adStateNoAvailableText;
    engine::Ref<engine::Image> adStateImage;
    std::shared_ptr<engine::Sprite> availableSprite;
    std::shared_ptr<engine::Sprite> noAvailableSprite;
    std::function<void()> availableAction;
    std::function<void()> noAvailableAction;
    std::function<void()> finishWatchAdAction;
    std::function<void(RewardWatchAdButton*)> availableActionButton;
    std::function<void(RewardWatchAdButton*)> noAvailableActionButton;
    std::function<void(RewardWatchAdButton*)> finishWatchAdActionButton;
    bool showNoVailableAdDialog = true;

    void SetAdState();
    void OnClickWatchVideo();
    virtual void OnClickNoAvailableVideo();
    void OnRewardAdCompleted() override;

    void Awake() override;
    void Update() override;

protected:
    // The twin without the picture resize and the tip.
    virtual bool ResizesImage() const { return true; }
    virtual bool ShowsTip() const { return showNoVailableAdDialog; }
};

}  // namespace game
