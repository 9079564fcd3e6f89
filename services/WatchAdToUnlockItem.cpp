/*
 * Loads the dialog, fills it and keeps it in sington, then turns its buttons into messages to the
 * asking object. A buy is answered and closed at once; the advert button only starts the video,
 * and the answer waits for OnRewardAdCompleted. Both answers are sent before Close destroys the
 * dialog.
 */
#include "services/WatchAdToUnlockItem.h"

#include "platform/core/Debug.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/RectTransform.h"
#include "services/SDKManager.h"
#include "ui/dialogs/InfoWindowsCtrl.h"

namespace game {

engine::Ref<WatchAdToUnlockItem> WatchAdToUnlockItem::sington;

namespace {

bool VideoReady() {
    SDKManager* hub = SDKManager::Instance();
    return hub && hub->IsRewardAdReady();
}

}  // namespace

void WatchAdToUnlockItem::AddInfo(engine::GameObject* target, const std::string& info, const std::string& itemtext,
                                  const std::string& buyFunction, const std::string& watchadFunction) {
    // Closing the old dialog first keeps one at a time; it goes even when the load below then
    // fails.
    if (sington) sington->Close();
    auto* original = engine::Resources::Load<engine::ObjectTemplate>("WatchAdToUnlockItem");
    // With no window root the dialog stays at the top level, where it still works.
    engine::GameObject* window = engine::GameObject::Find("FWindow");
    engine::GameObject* go = original ? engine::Instantiate(original, window ? window->transform() : nullptr) : nullptr;
    WatchAdToUnlockItem* dialog = go ? go->GetComponent<WatchAdToUnlockItem>() : nullptr;
    if (!dialog) {
        engine::Debug::LogError("WatchAdToUnlockItem: the \"WatchAdToUnlockItem\" resource holds no dialog");
        // An instance without the component would otherwise be left in the scene with nothing to
        // close it.
        if (go) engine::Object::Destroy(go);
        return;
    }
    sington = dialog;
    go->transform()->set_localScale(engine::Vector3::one());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->set_anchoredPosition({0, 0});
    if (dialog->info) dialog->info->text = info;
    if (dialog->itembuyText) dialog->itembuyText->text = itemtext;
    dialog->messTarget = target;
    dialog->buyFunction = buyFunction;
    dialog->watchadFunction = watchadFunction;
}

void WatchAdToUnlockItem::Update() {
    if (buttonimage) buttonimage->sprite = VideoReady() ? havead : noad;
}

void WatchAdToUnlockItem::Send(const std::string& method) {
    if (messTarget) messTarget->SendMessage(method, {}, true);
    else engine::Debug::LogError("WatchAdToUnlockItem: the asking object is gone; " + method + " is not sent", this);
}

void WatchAdToUnlockItem::OnBuy() {
    Send(buyFunction);
    Close();
}

void WatchAdToUnlockItem::OnWatchAd() {
    // With no method to answer to, no video is started and the dialog stays open.
    if (watchadFunction.empty()) return;
    // VideoReady has checked the hub for null, so the Instance call below needs no check of its
    // own.
    if (VideoReady()) {
        SDKManager::Instance()->WatchRewardAd(this);
        return;
    }
    InfoWindowsCtrl::AddInfo(gameObject(), noAdsAvailable, "", true, "");
}

void WatchAdToUnlockItem::OnRewardAdCompleted() {
    Send(watchadFunction);
    Close();
}

void WatchAdToUnlockItem::Close() {
    // Cleared only by the dialog it points at, so closing another one leaves the current entry
    // alone.
    if (sington.get() == this) sington = nullptr;
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
