/*
 * Pairs text names with the classes, bases, fields and methods of the advert, analytics and
 * page-opening components, all in one pass over the registry it is handed. Enums go in as name and
 * number pairs, BannerShowOptions as a record of two fields, and the components as types with a
 * base. The compiler checks the member pointers but not the text beside them, so renaming a member
 * means changing both. A base registered here comes ahead of the types built on it: SDKComponent
 * before SDKBannerAdComponent, AnalyticsEvent before InterstitalHouseAdPanel.
 */
#include "services/ServicesTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "services/AnalyticsEvent.h"
#include "services/AppVersionAction.h"
#include "services/BannerShowOptions.h"
#include "services/BannerToggler.h"
#include "services/FaceBookButton.h"
#include "services/InterstitalHouseAdPanel.h"
#include "services/InterstitalHouseAdPanelButton.h"
#include "services/InterstitialAdStateButton.h"
#include "services/NewSDKShow.h"
#include "services/OpenApp.h"
#include "services/TwitterButton.h"
#include "services/showad.h"
#include "services/CorvaneAdsManagers.h"
#include "services/LumetraSington.h"
#include "services/MoreGameButton.h"
#include "services/SDKBannerAdComponent.h"
#include "services/SDKComponent.h"
#include "services/SDKManager.h"

namespace game {

// Works by side effect on reg alone and returns nothing. The enum numbers are typed by hand and
// not taken from the enumerators: FullScreenInterstitialHouseAd is 2 in SDKManager and 2 again
// here, so a kind added or renumbered in the class has to be repeated in this table.
void RegisterServicesTypes(engine::TypeRegistry& reg) {
    reg.Enum<SDKManager::InterstitialAdsType>("SDKManager.InterstitialAdsType", {{"InterstitialHouseAd", 0},
                                                                                 {"InterstitialAd", 1},
                                                                                 {"FullScreenInterstitialHouseAd", 2}});
    // A plain value with no base, hence a record and not a type. SDKManager takes it by const
    // reference when it loads or shows a banner.
    reg.Record<BannerShowOptions>("BannerShowOptions")
        .Field("Position", &BannerShowOptions::Position)
        .Field("Size", &BannerShowOptions::Size);

    // OnRewardAdCompleted is virtual, so a call through this member pointer reaches the override
    // of the object's own class, such as the one in WatchAdButtonWithTwoStates. The subclass does
    // not need to repeat the method for that.
    reg.Type<SDKComponent>("SDKComponent")
        .Base<engine::Behaviour>()
        .Method("FreashData", &SDKComponent::FreashData)
        .Method("TwPostSucceeded", &SDKComponent::TwPostSucceeded)
        .Method("FBPostSucceeded", &SDKComponent::FBPostSucceeded)
        .Method("OnRewardAdCompleted", &SDKComponent::OnRewardAdCompleted);

    // The outer class name is written into the text, as for SDKManager's enum above, which keeps a
    // nested enum apart from one of the same short name elsewhere.
    reg.Enum<SDKBannerAdComponent::PromotBannerOption>("SDKBannerAdComponent.PromotBannerOption",
                                                       {{"None", 0}, {"ForcePromotBanner", 1}});
    // The base is SDKComponent, so FreashData, OnRewardAdCompleted and the two post callbacks are
    // left to that entry and only the banner's own members are listed.
    reg.Type<SDKBannerAdComponent>("SDKBannerAdComponent")
        .Base<SDKComponent>()
        .Field("destroyToClose", &SDKBannerAdComponent::destroyToClose)
        .Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption)
        .Field("ShowOption", &SDKBannerAdComponent::ShowOption)
        .Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd)
        .Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);

    // Lists instance members only. Static functions such as Instance() and LockBanner give
    // ordinary function pointers, not member pointers, and an overloaded name such as
    // ShowInterstitialAds would need a cast to pick one form, as BannerToggler does below.
    // OpenGameList is the one method here that takes an argument; the others can be called with
    // nothing but the object.
    reg.Type<SDKManager>("SDKManager")
        .Base<engine::Behaviour>()
        .Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds)
        .Field("isAdmobBannerOpen", &SDKManager::isAdmobBannerOpen)
        .Field("isAdmobInterstitialOpen", &SDKManager::isAdmobInterstitialOpen)
        .Field("publisherInfos", &SDKManager::publisherInfos)
        .Field("appInfos", &SDKManager::appInfos)
        .Field("rewardResultMessTarget", &SDKManager::rewardResultMessTarget)
        .Field("specialPromotBannerOptionBanenr", &SDKManager::specialPromotBannerOptionBanenr)
        .Method("InitAd", &SDKManager::InitAd)
        .Method("CloseAdMobeBannerAllTheTime", &SDKManager::CloseAdMobeBannerAllTheTime)
        .Method("OpenAdMobeBannerAllTheTime", &SDKManager::OpenAdMobeBannerAllTheTime)
        .Method("CloseAdMobeInterstitialAllTheTime", &SDKManager::CloseAdMobeInterstitialAllTheTime)
        .Method("OpenAdMobeInterstitialAllTheTime", &SDKManager::OpenAdMobeInterstitialAllTheTime)
        .Method("FreashSDKComponents", &SDKManager::FreashSDKComponents)
        .Method("HideBannerAd", &SDKManager::HideBannerAd)
        .Method("DestroyBannerAd", &SDKManager::DestroyBannerAd)
        .Method("GoToPublisherPage", &SDKManager::GoToPublisherPage)
        .Method("OpenGameList", &SDKManager::OpenGameList)
        .Method("OpenTwitter", &SDKManager::OpenTwitter)
        .Method("OpenFacebook", &SDKManager::OpenFacebook)
        .Method("ShowGameRatePage", &SDKManager::ShowGameRatePage)
        .Method("ResetRateme", &SDKManager::ResetRateme)
        .Method("WatchRewardAdComplete", &SDKManager::WatchRewardAdComplete);

    // Its base is Behaviour and not AnalyticsEvent, so it has to list an analyticsKeyWord of its
    // own.
    reg.Type<MoreGameButton>("MoreGameButton")
        .Base<engine::Behaviour>()
        .Field("dialogType", &MoreGameButton::dialogType)
        .Field("showPublisherPage", &MoreGameButton::showPublisherPage)
        .Field("analyticsKeyWord", &MoreGameButton::analyticsKeyWord)
        .Field("promotStateObject", &MoreGameButton::promotStateObject)
        .Field("unPromotStateObject", &MoreGameButton::unPromotStateObject)
        .Field("currentPromotFlag", &MoreGameButton::currentPromotFlag)
        .Method("FreshPromotState", &MoreGameButton::FreshPromotState)
        .Method("SetStateObject", &MoreGameButton::SetStateObject);

    // The texts copy the C++ spelling letter for letter, including FetchIntrstitialAd and the
    // lower-case validateIntegration. Changing the spelling on one side only would leave the
    // registered name out of step with the member.
    reg.Type<CorvaneAdsManagers>("CorvaneAdsManagers")
        .Base<engine::Behaviour>()
        .Field("appKey", &CorvaneAdsManagers::appKey)
        .Field("autoRefetchWhileFetchFail", &CorvaneAdsManagers::autoRefetchWhileFetchFail)
        .Field("showDebugLog", &CorvaneAdsManagers::showDebugLog)
        .Field("lockBannerItems", &CorvaneAdsManagers::lockBannerItems)
        .Field("inited", &CorvaneAdsManagers::inited)
        .Method("FetchAds", &CorvaneAdsManagers::FetchAds)
        .Method("FetchIntrstitialAd", &CorvaneAdsManagers::FetchIntrstitialAd)
        .Method("FetchBannerAd", &CorvaneAdsManagers::FetchBannerAd)
        .Method("HideBannerAd", &CorvaneAdsManagers::HideBannerAd)
        .Method("DestroyBannerAd", &CorvaneAdsManagers::DestroyBannerAd)
        .Method("ShowInterstitialAds", &CorvaneAdsManagers::ShowInterstitialAds)
        .Method("ShowInterstitialHouseAd", &CorvaneAdsManagers::ShowInterstitialHouseAd)
        .Method("CompleteRewardVideo", &CorvaneAdsManagers::CompleteRewardVideo)
        .Method("validateIntegration", &CorvaneAdsManagers::validateIntegration);

    // Also serves as the base entry for InterstitalHouseAdPanel, so a member removed here
    // disappears from that panel's inherited set too.
    reg.Type<AnalyticsEvent>("AnalyticsEvent")
        .Base<engine::Behaviour>()
        .Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
        .Method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent)
        .Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);

    // The casts select the forms without parameters. A bare &BannerToggler::LockBanner cannot be
    // resolved to a single function once the name is overloaded.
    reg.Type<BannerToggler>("BannerToggler")
        .Base<engine::Behaviour>()
        .Field("autoLockBanner", &BannerToggler::autoLockBanner)
        .Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner)
        .Method("LockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::LockBanner))
        .Method("UnLockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::UnLockBanner));

    reg.Type<InterstitialAdStateButton>("InterstitialAdStateButton")
        .Base<engine::Behaviour>()
        .Field("adType", &InterstitialAdStateButton::adType)
        .Field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType)
        .Field("availableStateItems", &InterstitialAdStateButton::availableStateItems)
        .Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems)
        .Method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds);

    // Derives from AnalyticsEvent, so the keyword, the send flag and the two log methods come from
    // that entry; the list holds only what the panel adds.
    reg.Type<InterstitalHouseAdPanel>("InterstitalHouseAdPanel")
        .Base<AnalyticsEvent>()
        .Field("itemRoot", &InterstitalHouseAdPanel::itemRoot)
        .Field("newGamePanelImage", &InterstitalHouseAdPanel::newGamePanelImage)
        .Field("newGamePanelImageSprite", &InterstitalHouseAdPanel::newGamePanelImageSprite)
        .Field("setNativeSize", &InterstitalHouseAdPanel::setNativeSize)
        .Field("newGamePanelGameLink", &InterstitalHouseAdPanel::newGamePanelGameLink)
        .Field("newGameReadyItems", &InterstitalHouseAdPanel::newGameReadyItems)
        .Field("newGameNoReadyItems", &InterstitalHouseAdPanel::newGameNoReadyItems)
        .Field("initHide", &InterstitalHouseAdPanel::initHide)
        .Method("OnClickNewGame", &InterstitalHouseAdPanel::OnClickNewGame)
        .Method("CloseNewGamesPanel", &InterstitalHouseAdPanel::CloseNewGamesPanel);
    // Unlike the panel it is named after, this button derives straight from Behaviour, which is
    // why analyticsKeyWord appears again here.
    reg.Type<InterstitalHouseAdPanelButton>("InterstitalHouseAdPanelButton")
        .Base<engine::Behaviour>()
        .Field("analyticsKeyWord", &InterstitalHouseAdPanelButton::analyticsKeyWord)
        .Field("showMoreGamesWhileNoReady", &InterstitalHouseAdPanelButton::showMoreGamesWhileNoReady)
        .Field("showPublisherPage", &InterstitalHouseAdPanelButton::showPublisherPage);

    reg.Type<showad>("showad").Base<engine::Behaviour>();
    // Only the name and base are needed: OpenTwitter is static, and the tap arrives through the
    // IPointerUpHandler interface and not through a named method.
    reg.Type<TwitterButton>("TwitterButton").Base<engine::Behaviour>();
    reg.Type<FaceBookButton>("FaceBookButton").Base<engine::Behaviour>();
    reg.Type<NewSDKShow>("NewSDKShow")
        .Base<engine::Behaviour>()
        .Method("showMoreGame", &NewSDKShow::showMoreGame)
        .Method("showRateHandle", &NewSDKShow::showRateHandle);
    reg.Type<OpenApp>("OpenApp")
        .Base<engine::Behaviour>()
        .Field("url", &OpenApp::url)
        .Method("OpenApplication", &OpenApp::OpenApplication);

    reg.Type<LumetraSington>("LumetraSington")
        .Base<engine::Behaviour>()
        .Field("initialised", &LumetraSington::initialised);

    // The numbers are part of the method names, with one entry per method, so an action for a
    // further version code needs its own line here.
    reg.Type<AppVersionAction>("AppVersionAction")
        .Base<engine::Behaviour>()
        .Method("VersionCode_1_Action", &AppVersionAction::VersionCode_1_Action)
        .Method("VersionCode_2_Action", &AppVersionAction::VersionCode_2_Action);
}

}  // namespace game
