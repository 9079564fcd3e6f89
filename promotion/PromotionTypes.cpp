#include "promotion/PromotionTypes.h"

#include "platform/core/TypeRegistry.h"
#include "promotion/AppInfos.h"
#include "promotion/MoreGameDialogType.h"
#include "promotion/PromotBannerShowOptions.h"
#include "promotion/PromotListTypes.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/PublisherInfos.h"
#include "promotion/wire/PromotEventType.h"
#include "promotion/wire/PromotPlatformType.h"
#include "promotion/wire/PromotResourceType.h"

namespace game {

using namespace PromotSystem;
namespace {

void RegisterEnumsAndRecords(engine::TypeRegistry& reg) {
    // The wire enums: the manager's template names resource kinds in its fields.
    reg.Enum<PromotResourceType>("PromotSystem.PromotResourceType", {{"Icon", 0},
                                                                     {"InterstitialHouseAd", 1},
                                                                     {"RectangleHouseAd", 2},
                                                                     {"FullScreenHouseAd", 3},
                                                                     {"ShortVideo", 4}});
    reg.Enum<PromotPlatformType>("PromotSystem.PromotPlatformType",
                                 {{"Unknown", -1}, {"Android", 0}, {"IOS", 1}, {"Android_TapTap", 2}});
    reg.Enum<PromotEventType>("PromotSystem.PromotEventType", {{"Impression", 0}, {"Click", 1}, {"StartUp", 2}});
    reg.Enum<MoreGameDialogType>("MoreGameDialogType", {{"TapSperatorMoreGame", 0}, {"SplashMoreGameList", 1}});
    reg.Enum<PromotBannerPosition>("PromotSystem.PromotBannerPosition", {{"Top", 0}, {"Botton", 1}});
    reg.Enum<PromotBannerType>("PromotSystem.PromotBannerType", {{"SmartBanner", 0}, {"Banner", 1}});
    reg.Record<PromotBannerShowOptions>("PromotSystem.PromotBannerShowOptions")
        .Field("Position", &PromotBannerShowOptions::Position)
        .Field("Size", &PromotBannerShowOptions::Size);
}

void RegisterStoreInfos(engine::TypeRegistry& reg) {
    reg.Type<AppInfos>("AppInfos")
        .Base<engine::Behaviour>()
        .Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
        .Field("AndroidBundleID", &AppInfos::AndroidBundleID)
        .Field("iOSAppID", &AppInfos::iOSAppID)
        .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
        .Method("ResetRateme", &AppInfos::ResetRateme)
        .Method("ShowGameRatePage", &AppInfos::ShowGameRatePage);
    reg.Type<PublisherInfos>("PublisherInfos")
        .Base<engine::Behaviour>()
        .Field("publisherSupportEmail", &PublisherInfos::publisherSupportEmail)
        .Field("publisherMarkDetailUrl", &PublisherInfos::publisherMarkDetailUrl)
        .Field("AndroidPublisherID", &PublisherInfos::AndroidPublisherID)
        .Field("AndroidPublisherName", &PublisherInfos::AndroidPublisherName)
        .Field("iOSPubliserID", &PublisherInfos::iOSPubliserID)
        .Field("facebookWebsiteLink", &PublisherInfos::facebookWebsiteLink)
        .Field("twitterWebsiteLink", &PublisherInfos::twitterWebsiteLink)
        .Method("GoToPublisherPage", &PublisherInfos::GoToPublisherPage)
        .Method("OpenFacebookWebsite", &PublisherInfos::OpenFacebookWebsite)
        .Method("OpenTwitterWebsite", &PublisherInfos::OpenTwitterWebsite);
}

}  // namespace

void RegisterPromotionTypes(engine::TypeRegistry& reg) {
    RegisterEnumsAndRecords(reg);
    RegisterStoreInfos(reg);
    RegisterPromotListTypes(reg);

    // The fields the manager's template may set.
    reg.Type<PromotSystemManagers>("PromotSystem.PromotSystemManagers")
        .Base<engine::Behaviour>()
        .Field("_bundle", &PromotSystemManagers::_bundle)
        .Field("_platform", &PromotSystemManagers::_platform)
        .Field("debugFlag", &PromotSystemManagers::debugFlag)
        .Field("simulateInstallInEditor", &PromotSystemManagers::simulateInstallInEditor)
        .Field("_cullInstalledGames", &PromotSystemManagers::_cullInstalledGames)
        .Field("failReconnectDelay", &PromotSystemManagers::failReconnectDelay)
        .Field("autoFreshResourceTypeTimeInterval", &PromotSystemManagers::autoFreshResourceTypeTimeInterval)
        .Field("promotListResourceTypes", &PromotSystemManagers::promotListResourceTypes)
        .Field("promotInterstitialResourceTypes", &PromotSystemManagers::promotInterstitialResourceTypes)
        .Field("promotFullScreenInterstitialResourceTypes",
               &PromotSystemManagers::promotFullScreenInterstitialResourceTypes)
        .Field("promotVideoResourceTypes", &PromotSystemManagers::promotVideoResourceTypes)
        .Field("maxVideoCacheResourceCount", &PromotSystemManagers::maxVideoCacheResourceCount)
        .Field("maxImageCacheResourceCount", &PromotSystemManagers::maxImageCacheResourceCount)
        .Field("preLoadPromotInterstitialResourceCount", &PromotSystemManagers::preLoadPromotInterstitialResourceCount)
        .Field("maxResourceLoading", &PromotSystemManagers::maxResourceLoading)
        .Field("maxExpiresResourceUrlCount", &PromotSystemManagers::maxExpiresResourceUrlCount)
        .Field("minSendEventOffsetTime", &PromotSystemManagers::minSendEventOffsetTime)
        .Method("Init", static_cast<void (PromotSystemManagers::*)()>(&PromotSystemManagers::Init))
        .Method("SetCullInstallFlag", &PromotSystemManagers::SetCullInstallFlag)
        .Method("ShowInterstitialAds", &PromotSystemManagers::ShowInterstitialAds)
        .Method("ShowFullScreenInterstitialAds", &PromotSystemManagers::ShowFullScreenInterstitialAds)
        .Method("HideBannerAd", &PromotSystemManagers::HideBannerAd)
        .Method("DestroyBannerAd", &PromotSystemManagers::DestroyBannerAd);

    reg.Type<PromotMoreGamesList>("PromotMoreGamesList")
        .Base<engine::Behaviour>()
        .Field("gameTitles", &PromotMoreGamesList::gameTitles)
        .Field("rootItem", &PromotMoreGamesList::rootItem)
        .Field("timeFreezer", &PromotMoreGamesList::timeFreezer)
        .Field("destroyToClose", &PromotMoreGamesList::destroyToClose)
        .Field("hideItemDelay", &PromotMoreGamesList::hideItemDelay)
        .Field("waitForOtherAction", &PromotMoreGamesList::waitForOtherAction)
        .Field("defaultMaxTimeout", &PromotMoreGamesList::defaultMaxTimeout)
        .Field("currentMaxTimeout", &PromotMoreGamesList::currentMaxTimeout)
        .Field("inCheckShowTimeoutCondition", &PromotMoreGamesList::inCheckShowTimeoutCondition)
        .Field("startCheckTime", &PromotMoreGamesList::startCheckTime)
        .Field("currentCheckTime", &PromotMoreGamesList::currentCheckTime)
        .Field("_readyToShow", &PromotMoreGamesList::_readyToShow)
        .Method("InitWithCheckTimeout",
                static_cast<void (PromotMoreGamesList::*)()>(&PromotMoreGamesList::InitWithCheckTimeout))
        .Method("DisplayGameList", &PromotMoreGamesList::DisplayGameList)
        .Method("CloseGameList", &PromotMoreGamesList::CloseGameList)
        .Method("HideItems", &PromotMoreGamesList::HideItems);
}

}  // namespace game
