#include "promotion/PromotionTypes.h"

#include "platform/core/TypeRegistry.h"
#include "promotion/AppInfos.h"
#include "promotion/MoreGameDialogType.h"
#include "promotion/PromotBannerShowOptions.h"
#include "promotion/PromotListTypes.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/PublisherInfos.h"
#include "promotion/orientation/PromotCanvasOrientation.h"
#include "promotion/video/PromotVideoAspectAdjust.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "promotion/video/PromotVideoPlayerStates.h"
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

void RegisterVideo(engine::TypeRegistry& reg) {
    reg.Type<PromotVideoPlayerStates>("PromotSystem.PromotVideoPlayerStates")
        .Base<engine::Behaviour>()
        .Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours)
        .Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours)
        .Field("availableItems", &PromotVideoPlayerStates::availableItems)
        .Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems);
    reg.Type<PromotVideoPlayer>("PromotSystem.PromotVideoPlayer")
        .Base<engine::Behaviour>()
        .Field("_mute", &PromotVideoPlayer::_mute)
        .Field("preVideoFilePath", &PromotVideoPlayer::preVideoFilePath)
        .Field("videoFilePath", &PromotVideoPlayer::videoFilePath)
        .Field("loadFaceAnimation", &PromotVideoPlayer::loadFaceAnimation)
        .Field("videoRawImage", &PromotVideoPlayer::videoRawImage)
        .Field("videoCtrl", &PromotVideoPlayer::videoCtrl)
        .Field("playerState", &PromotVideoPlayer::playerState)
        .Field("empty_VideoTexture", &PromotVideoPlayer::empty_VideoTexture)
        .Method("set_mute", &PromotVideoPlayer::set_mute)
        .Method("FreshMuteState", &PromotVideoPlayer::FreshMuteState)
        .Method("SetVideoFilePath", &PromotVideoPlayer::SetVideoFilePath)
        .Method("PlayVideo", &PromotVideoPlayer::PlayVideo);
    using Adjust = PromotVideoAspectAdjust;
    reg.Enum<Adjust::AspectAdjustType>("PromotSystem.PromotVideoAspectAdjust.AspectAdjustType",
                                       {{"NoScaling", 0},
                                        {"FitVertically", 1},
                                        {"FitHorizontally", 2},
                                        {"FitInside", 3},
                                        {"FitOutside", 4},
                                        {"FitBetweenInsideAndOutSide", 5}});
    reg.Type<Adjust>("PromotSystem.PromotVideoAspectAdjust")
        .Base<engine::Behaviour>()
        .Field("adjustType", &Adjust::adjustType)
        .Field("limitAreaSize", &Adjust::limitAreaSize)
        .Field("videoSourceSize", &Adjust::videoSourceSize)
        .Field("sizeScale", &Adjust::sizeScale)
        .Field("targetSize", &Adjust::targetSize)
        .Field("limitAreaRect", &Adjust::limitAreaRect)
        .Field("_adjustTargetRect", &Adjust::_adjustTargetRect)
        .Field("videoPlayer", &Adjust::videoPlayer)
        .Field("videoImage", &Adjust::videoImage)
        .Field("spriteImage", &Adjust::spriteImage)
        .Method("Reset", &Adjust::Reset);
}

void RegisterOrientation(engine::TypeRegistry& reg) {
    reg.Record<ScreenOrientationConfig>("PromotSystem.ScreenOrientationConfig")
        .Field("tempName", &ScreenOrientationConfig::tempName)
        .Field("orientation", &ScreenOrientationConfig::orientation)
        .Field("autorotateToPortrait", &ScreenOrientationConfig::autorotateToPortrait)
        .Field("autorotateToPortraitUpsideDown", &ScreenOrientationConfig::autorotateToPortraitUpsideDown)
        .Field("autorotateToLandscapeRight", &ScreenOrientationConfig::autorotateToLandscapeRight)
        .Field("autorotateToLandscapeLeft", &ScreenOrientationConfig::autorotateToLandscapeLeft);
    using Adapter = PromotCanvasOrientation;
    reg.Type<Adapter>("PromotSystem.PromotCanvasOrientation")
        .Base<engine::Behaviour>()
        .Field("showDebugLog", &Adapter::showDebugLog)
        .Field("_canvasOrientationChangeEvent", &Adapter::_canvasOrientationChangeEvent)
        .Field("portraitStateItems", &Adapter::portraitStateItems)
        .Field("landscapeStateItems", &Adapter::landscapeStateItems)
        .Field("inChangeCanvasOrientation", &Adapter::inChangeCanvasOrientation)
        .Field("detectCanvasOrientation", &Adapter::detectCanvasOrientation)
        .Field("detectCanvasOrientationDelay", &Adapter::detectCanvasOrientationDelay)
        .Field("detectCanvasOrientationLeft", &Adapter::detectCanvasOrientationLeft)
        .Field("setDeviceOrientation", &Adapter::setDeviceOrientation)
        .Field("_rootCanvasScaler", &Adapter::_rootCanvasScaler)
        .Field("_rootParentItem", &Adapter::_rootParentItem)
        .Field("oldScreenOrientation", &Adapter::oldScreenOrientation)
        .Field("targetScreenOrientation", &Adapter::targetScreenOrientation)
        .Method("TriggerOrientationChangeEvent", &Adapter::TriggerOrientationChangeEvent)
        .Method("ChangeDeviceToTargetScreenOrientation", &Adapter::ChangeDeviceToTargetScreenOrientation)
        .Method("ChangeDeviceBackToScreenOrientation", &Adapter::ChangeDeviceBackToScreenOrientation);
}

}  // namespace

void RegisterPromotionTypes(engine::TypeRegistry& reg) {
    RegisterEnumsAndRecords(reg);
    RegisterStoreInfos(reg);
    RegisterVideo(reg);
    RegisterOrientation(reg);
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

    reg.Record<ResourceReadyConfig>("ResourceReadyConfig")
        .Field("gameCount", &ResourceReadyConfig::gameCount)
        .Field("resourceTypes", &ResourceReadyConfig::resourceTypes);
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
        .Field("requireResourceReady", &PromotMoreGamesList::requireResourceReady)
        .Field("landscapeResourceReadyConfig", &PromotMoreGamesList::landscapeResourceReadyConfig)
        .Field("portraitResourceReadyConfig", &PromotMoreGamesList::portraitResourceReadyConfig)
        .Method("InitWithCheckTimeout",
                static_cast<void (PromotMoreGamesList::*)()>(&PromotMoreGamesList::InitWithCheckTimeout))
        .Method("DisplayGameList", &PromotMoreGamesList::DisplayGameList)
        .Method("CloseGameList", &PromotMoreGamesList::CloseGameList)
        .Method("HideItems", &PromotMoreGamesList::HideItems);
}

}  // namespace game
