#include "promotion/PromotSystemManagers.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"

namespace game::PromotSystem {

engine::Ref<PromotSystemManagers> PromotSystemManagers::_instance;
bool PromotSystemManagers::firstInit = true;
bool PromotSystemManagers::isBannerWantShowNow = false;
PromotBannerShowOptions PromotSystemManagers::preBannerShowOptions;

namespace {

const char* PositionName(PromotBannerPosition p) { return p == PromotBannerPosition::Top ? "Top" : "Botton"; }
const char* SizeName(PromotBannerType s) { return s == PromotBannerType::SmartBanner ? "SmartBanner" : "Banner"; }

}  // namespace

PromotSystemManagers* PromotSystemManagers::Instance() {
    if (!_instance) {
        if (auto* found = engine::GameObject::FindObjectOfType<PromotSystemManagers>()) {
            _instance = found;
            firstInit = false;
        }
        RenameInstance();
    }
    if (!_instance && firstInit) {
        firstInit = false;
        const auto* original = engine::Resources::Load<engine::ObjectTemplate>(GetTargetName());
        engine::GameObject* go = original ? engine::Instantiate(original) : nullptr;
        if (go) {
            if (auto* manager = go->GetComponent<PromotSystemManagers>()) {
                _instance = manager;
            } else {
                engine::Debug::LogError("PromotSystemManagers: the template has no manager on its root", go);
                engine::Object::Destroy(go);
            }
        }
        RenameInstance();
    }
    return _instance.get();
}

void PromotSystemManagers::RenameInstance() {
    if (_instance) _instance->gameObject()->set_name(GetTargetName());
}

// No promoted list has been read yet.
int PromotSystemManagers::promotGamesCount() const { return 0; }

// No promotion window exists before promotion data is loaded.
bool PromotSystemManagers::InShowingPromotMoregames() const { return false; }
bool PromotSystemManagers::InShowingInterstitalTypePromotItem() const { return false; }

bool PromotSystemManagers::IsPromotBannerReady() const { return false; }
bool PromotSystemManagers::IsPromotInterstitialReady() const { return false; }
bool PromotSystemManagers::IsPromotFullScreenInterstitialReady() const { return false; }
bool PromotSystemManagers::IsPromotVideoReady() const { return false; }

// Without a promoted list no house window can be ready, so a request is ignored.
void PromotSystemManagers::ShowInterstitialAds() {}
void PromotSystemManagers::ShowFullScreenInterstitialAds() {}

bool PromotSystemManagers::bannerLoaded() {
    PromotSystemManagers* manager = _instance.get();
    return manager && manager->IsPromotBannerReady();
}

// There is no banner window to show yet, so the banner is never on screen.
bool PromotSystemManagers::IsInShowingBanner() { return false; }

void PromotSystemManagers::ShowBannerAd() { ShowBannerAd(preBannerShowOptions); }

void PromotSystemManagers::ShowBannerAd(const PromotBannerShowOptions& options) {
    isBannerWantShowNow = true;
    CopyShowOptions(preBannerShowOptions, options);
}

void PromotSystemManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
    ShowBannerAd(options);
    if (hide) HideBannerAd();
}

void PromotSystemManagers::HideBannerAd() { isBannerWantShowNow = false; }

void PromotSystemManagers::DestroyBannerAd() { isBannerWantShowNow = false; }

void PromotSystemManagers::LockBanner(engine::GameObject* item) {
    PromotSystemManagers* manager = _instance.get();
    if (!manager || !engine::IsAlive(item)) return;
    auto& locks = manager->lockBannerItems;
    if (std::any_of(locks.begin(), locks.end(), [item](const auto& r) { return r == item; })) return;
    // A lock hides the banner window and keeps the wish to show it; no window exists yet.
    locks.emplace_back(item);
}

void PromotSystemManagers::UnLockBanner(engine::GameObject* item) {
    PromotSystemManagers* manager = _instance.get();
    if (!manager) return;
    auto& locks = manager->lockBannerItems;
    auto held = std::find_if(locks.begin(), locks.end(), [item](const auto& r) { return r == item; });
    if (held == locks.end()) return;
    locks.erase(held);
    if (isBannerWantShowNow && !manager->CheckIsLockBanner()) manager->ShowBannerAd();
}

bool PromotSystemManagers::CheckIsLockBanner() {
    std::erase_if(lockBannerItems, [](const auto& r) { return !r; });
    return !lockBannerItems.empty();
}

std::string PromotSystemManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
    return std::string(PositionName(options.Position)) + "," + SizeName(options.Size);
}

// The flag reply that names this game's store page has not been read.
bool PromotSystemManagers::OpenGameMarketPage() { return false; }

// Neither the account page of the flag reply nor the more-games window exists yet.
bool PromotSystemManagers::OpenPromotMoreGames(bool /*isPublisher*/) { return false; }

void PromotSystemManagers::Start() { engine::SceneGraph::Current().DontDestroyOnLoad(gameObject()); }

void PromotSystemManagers::Update() {
    if (!_instance) {
        _instance = this;
        RenameInstance();
    }
}

}  // namespace game::PromotSystem
