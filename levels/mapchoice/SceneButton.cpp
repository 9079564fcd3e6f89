/*
 * Runs one map card, from loading its record to choosing and buying the map. The chosen key lives
 * in the user data, not in the card: a click or purchase writes it there and posts
 * "FreashSceneChoose", and each card then compares its own key with it to show or hide its outline
 * and unlock button. The matching card also reports itself through "FreashInfo" and updates the
 * large preview. LoadData has to succeed first, since without a record FreashSceneChoose, OnClick
 * and BuyYes return at once.
 */
#include "levels/mapchoice/SceneButton.h"

#include <algorithm>
#include <cctype>

#include "levels/mapchoice/MapViewInfo.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/ResourceCache.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"
#include "shell/data/VexLookup.h"
#include "shell/data/VexSceneDataData.h"
#include "shell/scenes/ChangeScene.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/named/UITween.h"

namespace game {

namespace {

// Far below the screen: the unlock buttons of the cards that are not chosen.
const engine::Vector3 kOutOfSight(0.0f, -100000.0f, 0.0f);

void Shown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void SceneButton::Awake() { engine::NotificationCenter::Default().AddObserver(this, "FreashSceneChoose"); }

std::string SceneButton::ShownName() const {
    std::string name = data->sceneShowName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

// The cast gives null when the loaded resource is no Sprite, and the callers pass that null on to
// the image.
std::shared_ptr<engine::Sprite> SceneButton::Picture() const {
    return std::dynamic_pointer_cast<engine::Sprite>(
        engine::ResourceCache::Current().LoadShared("Icon/" + data->viewImage(), typeid(engine::Sprite)));
}

// An unknown key leaves the card as it was. BuyYes calls this again after a purchase to hide the
// unlock button.
void SceneButton::LoadData(const std::string& key) {
    auto lookup = TryGetRecord<VexSceneDataData>(Main::Sington()->GetGameDate(), key);
    if (!lookup.found) {
        engine::Debug::LogError("SceneButton: the table has no map \"" + key + "\"", gameObject());
        return;
    }
    data = lookup.record;
    if (view) {
        view->sprite = Picture();
        view->color = engine::Color::white();
    }
    if (needCoin) needCoin->text = std::to_string(data->money());
    if (sceneName) sceneName->text = ShownName();
    // The card's own lock is hidden even for a locked map; the lock shows on the large preview
    // instead.
    Shown(lockImage, false);
    if (buyButton) {
        buyButton->SetActive(!data->isunlcok());
        // Out from under the card, so it can stand elsewhere on the screen (and above the
        // other cards) while its card is chosen.
        buyButton->transform()->SetParent(transform()->parent(), true);
    }
}

void SceneButton::FreashSceneChoose() {
    if (!data) return;
    if (Main::Sington()->GetUserData()->nowScene() != data->Key) {
        Shown(outLine, false);
        if (buyButton) buyButton->transform()->set_position(kOutOfSight);
        return;
    }
    Shown(outLine, true);
    // The card passes itself as sender, which is how SceneSelect learns whose text to show.
    engine::NotificationCenter::Default().PostNotification(this, "FreashInfo");
    if (buyButton) {
        if (engine::GameObject* spot = engine::GameObject::Find("BuyPosition1"))
            buyButton->transform()->set_position(spot->transform()->position());
        else
            engine::Debug::LogError("SceneButton: the scene has no \"BuyPosition1\" for the unlock button", gameObject());
    }
    if (auto* preview = engine::GameObject::FindObjectOfType<MapViewInfo>())
        preview->Show(Picture(), ShownName(), !data->isunlcok());
    if (data->isunlcok()) UITween::HideTween("LockMapButton");
    else UITween::ShowTween("LockMapButton");
}

void SceneButton::OnClick() {
    if (!data) return;
    // Stored before the post, because each card reads nowScene to decide whether it is the chosen
    // one.
    Main::Sington()->GetUserData()->set_nowScene(data->Key);
    engine::NotificationCenter::Default().PostNotification(this, "FreashSceneChoose");
}

void SceneButton::OnBuy() { InfoWindowsCtrl::AddInfo(gameObject(), unlockQuestion, "BuyYes", false, ""); }

void SceneButton::BuyYes() {
    if (!data) return;
    auto user = Main::Sington()->GetUserData();
    // Every write lands in this frame, which the store commits whole: the coins never go
    // without the unlock. A map already owned is chosen, never paid for twice.
    if (!data->isunlcok()) {
        // A balance equal to the price is enough: 300 coins buy a map that costs 300.
        if (user->money() < data->money()) {
            InfoWindowsCtrl::AddInfo(gameObject(), notEnoughCoins, "GoShop", false, "");
            return;
        }
        user->set_money(CoinMath::Add(user->money(), -int64_t{data->money()}));
        data->set_isunlcok(true);
    }
    user->set_nowScene(data->Key);
    // Reloads with the unlock already set, so buyButton goes inactive; the post below then
    // refreshes the preview and the tween.
    LoadData(data->Key);
    engine::AudioManager::PlaySound("Buy");
    engine::NotificationCenter::Default().PostNotification(this, "FreashSceneChoose");
}

void SceneButton::GoShop() { ChangeScene::StartChange("Shop", 2.0f); }

}  // namespace game
