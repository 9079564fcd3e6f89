/*
 * Puts the promotion manager, the banner component and the more-games list under the control of
 * dropdowns, a toggle and buttons. Start fetches the manager and, one second later, InitItems
 * fills the widgets from the current settings and attaches the handlers. A platform or bundle
 * change is written to the manager first and followed by Init(true), so the new start sees the new
 * value. A banner change follows the same pattern: store the option, close the banner, load it
 * again. Widgets and services may be absent, and the parts that depend on them are then skipped.
 */
#include "dev/promotion/PromotSystemDemo.h"

#include "dev/services/SDKBannarTest.h"
#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/SDKBannerAdComponent.h"
#include "services/SDKManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"

namespace game {

using PromotSystem::PromotDebug;

void PromotSystemDemo::Start() {
    manager = PromotSystem::PromotSystemManagers::Instance();
    // The delayed call can outlive this object, so it holds a Ref and tests it before calling
    // InitItems.
    engine::Ref<PromotSystemDemo> self(this);
    engine::Tweens::DelayedCall(
        1.0f,
        [self] {
            if (self) self->InitItems();
        },
        true);
}

void PromotSystemDemo::InitItems() {
    engine::Ref<PromotSystemDemo> self(this);
    // Ties a dropdown's change event to one member function. The handler is captured by value
    // because it runs long after this function has returned; self is checked first for the same
    // reason.
    auto wire = [&](DropDownItem* item, void (PromotSystemDemo::*handler)(DropDownItem*)) {
        item->ValueChangeEvent.AddListener(this, [self, handler](DropDownItem* changed) {
            if (self) (self.get()->*handler)(changed);
        });
    };
    if (platform && manager) {
        // The dropdown gets its starting value before the handler is attached, so filling it
        // cannot reach ChangePlatform and restart the manager. The blocks below keep the same
        // order.
        platform->Init(manager->platform());
        wire(platform.get(), &PromotSystemDemo::ChangePlatform);
    }
    if (bundleDrowDown && manager) {
        bundleDrowDown->Init(bundleDrowDown->itemList, manager->bundle());
        // ChangeBundle has two overloads, and the cast names the one that takes the dropdown.
        wire(bundleDrowDown.get(), static_cast<void (PromotSystemDemo::*)(DropDownItem*)>(&PromotSystemDemo::ChangeBundle));
    }
    if (bannerType && bannerAdItem) {
        bannerType->Init(bannerAdItem->ShowOption.Size);
        wire(bannerType.get(), &PromotSystemDemo::ChangeBannerType);
    }
    if (bannerPosition && bannerAdItem) {
        const auto& names = SDKBannarTest::PositionNames();
        // The names are used by position, index 0 for top and 1 for bottom, and
        // ChangeBannerPosition reads them back the same way. A position other than Top is shown as
        // names[1].
        const bool top = bannerAdItem->ShowOption.GetBannerPosition() == engine::BannerPosition::Top;
        bannerPosition->Init(names, names[top ? 0 : 1]);
        wire(bannerPosition.get(), &PromotSystemDemo::ChangeBannerPosition);
    }
    if (CullInstallFlagToggle && manager) {
        CullInstallFlagToggle->SetIsOnWithoutNotify(manager->cullInstalledGames());
        CullInstallFlagToggle->onValueChanged.AddListener(this, [self](bool flag) {
            if (self && self->manager) self->manager->SetCullInstallFlag(flag);
        });
    }
}

void PromotSystemDemo::ChangePlatform(DropDownItem* item) {
    PromotSystem::PromotPlatformType value;
    // value has no initial value, so it may be read only after TryGetEnumValue has succeeded; the
    // early return ensures that.
    if (!manager || !item || !item->TryGetEnumValue(value)) return;
    manager->set_platform(value);
    Init();
}

void PromotSystemDemo::ChangeBundle(DropDownItem* item) {
    if (item) ChangeBundle(item->Value());
}

// The manager must hold the new bundle before Init(true) starts it again.
void PromotSystemDemo::ChangeBundle(const std::string& bundle) {
    if (!manager) return;
    manager->set_bundle(bundle);
    manager->Init(true);
}

void PromotSystemDemo::Init() {
    if (manager) manager->Init(true);
}

// Adds the typed bundle to a copy of the list, unless it is already there, and fills the dropdown
// again with its present value still selected. The manager is not told here; that happens in
// ChangeBundle when the entry is picked.
void PromotSystemDemo::AddBundle() {
    if (!bundleInput || !bundleDrowDown) return;
    const std::string typed = bundleInput->text();
    std::vector<std::string> list = bundleDrowDown->itemList;
    if (std::find(list.begin(), list.end(), typed) == list.end()) list.push_back(typed);
    bundleDrowDown->Init(list, bundleDrowDown->Value());
}

// ShowOption is changed before the banner is closed and loaded, so the load works with the new
// size. A value that does not parse leaves both the option and the banner as they were.
void PromotSystemDemo::ChangeBannerType(DropDownItem* item) {
    PromotSystem::PromotBannerType size;
    if (!bannerAdItem || !item || !item->TryGetEnumValue(size)) return;
    bannerAdItem->ShowOption.Size = size;
    HideBannerAd();
    ShowBannerAd();
}

void PromotSystemDemo::ChangeBannerPosition(DropDownItem* item) {
    if (!bannerAdItem || !item) return;
    const auto& names = SDKBannarTest::PositionNames();
    if (item->Value() == names[0])
        bannerAdItem->ShowOption.Position = BannerShowOptions::kTop;
    else if (item->Value() == names[1])
        bannerAdItem->ShowOption.Position = BannerShowOptions::kBottom;
    else {
        engine::Debug::LogError("Parse Value(" + item->Value() + ") to  EnumType(BannerPosition) Exception :Requested value '" +
                                    item->Value() + "' was not found.",
                                item->gameObject());
        // Leaves before the reload, so an unknown name changes neither the position nor the banner
        // on screen.
        return;
    }
    HideBannerAd();
    ShowBannerAd();
}

void PromotSystemDemo::ShowBannerAd() {
    if (bannerAdItem) bannerAdItem->LoadBannerAd();
}

void PromotSystemDemo::HideBannerAd() {
    if (bannerAdItem) bannerAdItem->CloseBanner();
}

void PromotSystemDemo::CheckReload() {
    ShowBannerAd();
    HideBannerAd();
}

void PromotSystemDemo::ShowInterstitialAds() {
    if (SDKManager* hub = SDKManager::Instance())
        hub->ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void PromotSystemDemo::MoreGamesList_InitWithCheckTimeout() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) {
        PromotDebug::LogError("Null Promot MoreGames List");
        return;
    }
    PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout");
    list->InitWithCheckTimeout(list->defaultMaxTimeout);
}

// Starts the list with its default timeout and asks for it straight away, without waiting here;
// the result arrives through the callbacks of MoreGameList_ShowAndCheck.
void PromotSystemDemo::MoreGameList_ShowWithDelay() {
    MoreGamesList_InitWithCheckTimeout();
    MoreGameList_ShowAndCheck(false);
}

void PromotSystemDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (!list) {
        PromotDebug::LogError("Null Promot MoreGames List");
        return;
    }
    const std::string flag = engine::ToText(forceTimeOut);
    PromotDebug::LogError("MoreGameList_ShowAndCheck,  forceTimeOut" + flag);
    const std::string header = "Show MoreGameList With forceTimeOut:" + flag;
    engine::Ref<PromotSystemDemo> self(this);
    // Both callbacks keep their own copy of header, as the answer may come after this function has
    // returned. The tip shows which flag the request was made with.
    list->ShowAndCheck(
        [self, header] {
            if (self) self->ShowTip(header + " Success");
        },
        [self, header] {
            if (self) self->ShowTip(header + " Fail");
        },
        forceTimeOut);
}

void PromotSystemDemo::ShowTip(const std::string& info) {
    MessageBox::ShowTip(info, "OK", [] {
        // The box is looked up when the button is pressed, because it may be gone by then.
        if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
    });
}

void PromotSystemDemo::SendEmail() {
    // Joins head and address as typed, with nothing between them; a missing field adds an empty
    // string.
    const std::string url = (startHead ? startHead->text() : "") + (targetEmail ? targetEmail->text() : "");
    engine::Debug::Log("SendEmail:" + url + " --> Time " + engine::ToText(engine::Time::time()), gameObject());
    engine::Application::OpenMailTo(url);
}

}  // namespace game
