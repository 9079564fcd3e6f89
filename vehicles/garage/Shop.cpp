#include "vehicles/garage/Shop.h"

#include "platform/audio/AudioManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/SceneManager.h"
#include "shell/data/CoinMath.h"
#include "shell/data/Main.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "ui/WidgetManager.h"

namespace game {

namespace {
void SetActive(engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void Shop::Start() {
    // In the garage the screen's own coin counter is on show already.
    SetActive(coinShow, engine::SceneManager::GetActiveScene().name() != "Garage");
}

void Shop::Back() {
    const std::string& from = ChangeScene::lastSceneName;
    if (from == "Garage") {
        Loading::LoadScene("Garage", "Loading");
        return;
    }
    // Opened before any scene change (the game started here): the menu is the way back.
    ChangeScene::StartChange(from.empty() ? std::string("Cover") : from, 2.0f);
}

void Shop::closeShop() {
    auto* stack = Tessaly::Widget::WidgetManager::Instance();
    if (stack && stack->nowStackSize() > 0) stack->HideLastOne(true);
}

void Shop::GainCoin(int amount) {
    auto user = Main::Sington()->GetUserData();
    user->set_money(CoinMath::Add(user->money(), amount));
    engine::AudioManager::PlaySound("Buy", 1.0f);
}

void Shop::RefreshWatch(bool flag) {
    SetActive(watchADBtn, flag);
    SetActive(invalidMask, !flag);
}

void Shop::WatchBtn() {
    SetActive(watchADBtn, false);
    SetActive(invalidMask, true);
    engine::Prefs::SetInt(kWatchKey, 0);
}

}  // namespace game
