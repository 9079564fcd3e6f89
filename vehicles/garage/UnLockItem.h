#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/runtime/NotificationCenter.h"
#include "services/SDKComponent.h"
#include "shell/data/VexItemData.h"
#include "vehicles/garage/ItemBuyButton.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// The garage's unlock panel of one locked item (tween "UnLockItem"): its price, and buying it
// with coins or with a rewarded advert. It keeps the last item offered, and the button that
// offered it, until the next offer. An offer is sold once: once bought, or once its row button
// is gone (the rows are rebuilt whenever another car comes onto the stand), a tap on Buy or on
// the advert only closes the panel.
class UnLockItem : public SDKComponent {
public:
    std::shared_ptr<VexItemData> data;
    engine::Ref<engine::Text> crash;  // the price
    engine::Ref<engine::Image> adImage;
    std::shared_ptr<engine::Sprite> havead;
    std::shared_ptr<engine::Sprite> noad;
    engine::Ref<ItemBuyButton> itemBuyButton;

    void Start() override;
    void Update() override;

    void ReceiveData(const engine::Notification& note);
    void SetData();
    void UnlockByCash();
    void OnWatchAd();
    void OnRewardAdCompleted() override;
    void GoShop();

private:
    bool OfferStands() const;
    // The owned item applied through its button, the panel closed, the rows rebuilt.
    void Unlocked();
};

}  // namespace game
