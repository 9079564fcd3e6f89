#include "vehicles/garage/UnLockItem.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/SDKManager.h"
#include "services/WatchAdToUnlockItem.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/menus/PanelToggle.h"
#include "ui/named/UITween.h"

namespace game {

namespace {
// Polling asks only a hub that is already running: a screen that merely shows whether a
// video is ready must not start the ad services (the splash starts them).
bool RewardReady() {
    SDKManager* hub = SDKManager::instance.get();
    return hub && hub->IsRewardAdReady();
}
}  // namespace

void UnLockItem::Start() { engine::NotificationCenter::Default().AddObserver(this, "ReceiveData"); }

void UnLockItem::Update() {
    if (adImage) adImage->sprite = RewardReady() ? havead : noad;
}

void UnLockItem::ReceiveData(const engine::Notification& note) {
    auto* source = dynamic_cast<ItemBuyButton*>(note.sender.get());
    if (!source || !source->data) {
        engine::Debug::LogError("UnLockItem: an offer came without an item button", this);
        return;
    }
    data = source->data;
    itemBuyButton = source;
    engine::Debug::Log(data->Key, this);
    SetData();
}

void UnLockItem::SetData() {
    if (crash && data) crash->text = std::to_string(data->money());
}

bool UnLockItem::OfferStands() const {
    return data && !data->isunlcok() && itemBuyButton && itemBuyButton->data == data;
}

void UnLockItem::UnlockByCash() {
    if (!data) {
        engine::Debug::LogError("UnLockItem: nothing is offered", this);
        return;
    }
    // A second tap while the panel closes, or a tap after the car changed, buys nothing.
    if (!OfferStands()) {
        UITween::HideTween("UnLockItem");
        return;
    }
    auto user = Main::Sington()->GetUserData();
    if (user->money() < data->money()) {
        InfoWindowsCtrl::AddInfo(gameObject(), ItemBuyButton::kNotEnoughCoins, "GoShop", false, "");
        return;
    }
    // Both writes land in the same frame, so the store commits them together.
    user->set_money(CoinMath::Add(user->money(), -int64_t{data->money()}));
    data->set_isunlcok(true);
    Unlocked();
}

void UnLockItem::OnWatchAd() {
    if (!OfferStands()) {
        UITween::HideTween("UnLockItem");
        return;
    }
    SDKManager* hub = SDKManager::Instance();
    if (hub && hub->IsRewardAdReady()) hub->WatchRewardAd(this);
    else InfoWindowsCtrl::AddInfo(gameObject(), WatchAdToUnlockItem::noAdsAvailable, "", true, "");
}

void UnLockItem::OnRewardAdCompleted() {
    if (!data) {
        engine::Debug::LogError("UnLockItem: an advert paid out with nothing offered", this);
        return;
    }
    // The video was watched for this item, even if the player has since stepped to another
    // car; an item already owned has nothing left to grant.
    if (data->isunlcok()) return;
    data->set_isunlcok(true);
    Unlocked();
}

void UnLockItem::GoShop() { TogglePanel(Tessaly::Widget::WidgetName::ShopPanle); }

void UnLockItem::Unlocked() {
    if (itemBuyButton) itemBuyButton->OnClick();
    UITween::HideTween("UnLockItem");
    engine::NotificationCenter::Default().PostNotification(this, "FreashPage");
}

}  // namespace game
