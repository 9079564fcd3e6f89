/*
 * Publishes the promotion module's enums, plain records and scene components to the engine's type
 * registry, each under a fixed text name and with the fields and methods that can be reached by
 * name. The entry point at the end runs the helpers in a set order, each adding one group to the
 * same registry, and then registers the manager and the more-games window itself. Names are
 * hand-written strings bound to member pointers, so renaming a C++ member does not change its
 * registered name, and changing a string breaks whatever still looks up the old one. Shared pieces
 * go first: enums and records before the components, and a base window before the windows derived
 * from it.
 */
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
#include "promotion/windows/PromotBanner.h"
#include "promotion/windows/PromotFullScreenInterstital.h"
#include "promotion/windows/PromotInterstital.h"
#include "promotion/windows/PromotItem_UnSpecialItem.h"
#include "promotion/windows/PromotVideo.h"
#include "promotion/wire/PromotEventType.h"
#include "promotion/wire/PromotPlatformType.h"
#include "promotion/wire/PromotResourceType.h"

namespace game {

using namespace PromotSystem;
namespace {

// Each enum is given as hand-written pairs of name and number, and nothing ties a pair to the C++
// enumerator. When an enumerator is added or renumbered, its pair here has to change with it, or
// the name will resolve to another value. For example, "ShortVideo" resolves to 4 whatever the C++
// declaration says.
void RegisterEnumsAndRecords(engine::TypeRegistry& reg) {
    // The wire enums: the manager's template names resource kinds in its fields.
    reg.Enum<PromotResourceType>("PromotSystem.PromotResourceType", {{"Icon", 0},
                                                                     {"InterstitialHouseAd", 1},
                                                                     {"RectangleHouseAd", 2},
                                                                     {"FullScreenHouseAd", 3},
                                                                     {"ShortVideo", 4}});
    // Unknown is -1, outside the 0 to 2 of the real platforms. The manager's _platform starts with
    // it and is resolved on first read, so a template that leaves the field alone gets detection,
    // while one that names a platform fixes it. Android_TapTap is a value of its own (2), so a
    // comparison with Android (0) does not cover it.
    reg.Enum<PromotPlatformType>("PromotSystem.PromotPlatformType",
                                 {{"Unknown", -1}, {"Android", 0}, {"IOS", 1}, {"Android_TapTap", 2}});
    reg.Enum<PromotEventType>("PromotSystem.PromotEventType", {{"Impression", 0}, {"Click", 1}, {"StartUp", 2}});
    // This name has no "PromotSystem." prefix, unlike the enums around it, so a search by that
    // prefix misses it.
    reg.Enum<MoreGameDialogType>("MoreGameDialogType", {{"TapSperatorMoreGame", 0}, {"SplashMoreGameList", 1}});
    reg.Enum<PromotBannerPosition>("PromotSystem.PromotBannerPosition", {{"Top", 0}, {"Botton", 1}});
    reg.Enum<PromotBannerType>("PromotSystem.PromotBannerType", {{"SmartBanner", 0}, {"Banner", 1}});
    // A record is a plain value: it names no component base and exposes no methods, unlike the
    // Type entries below. A new option must be added here as well before it can be set by name.
    reg.Record<PromotBannerShowOptions>("PromotSystem.PromotBannerShowOptions")
        .Field("Position", &PromotBannerShowOptions::Position)
        .Field("Size", &PromotBannerShowOptions::Size);
}

// Both store components are registered without the "PromotSystem." prefix. Their identifiers and
// links are fields, so they can be filled in as data, and the actions that open pages are exposed
// beside them as methods.
void RegisterStoreInfos(engine::TypeRegistry& reg) {
    reg.Type<AppInfos>("AppInfos")
        .Base<engine::Behaviour>()
        .Field("appMarkDetailUrl", &AppInfos::appMarkDetailUrl)
        .Field("AndroidBundleID", &AppInfos::AndroidBundleID)
        .Field("iOSAppID", &AppInfos::iOSAppID)
        .Field("ratemePrefsKey", &AppInfos::ratemePrefsKey)
        .Method("ResetRateme", &AppInfos::ResetRateme)
        .Method("ShowGameRatePage", &AppInfos::ShowGameRatePage);
    // Android and iOS publisher identifiers are separate fields, as are the Android ID and name,
    // so filling one leaves the others at their defaults.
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

// The order follows the references between the parts: the states component first, then the player
// with its playerState field, then the aspect adjuster with its videoPlayer field.
void RegisterVideo(engine::TypeRegistry& reg) {
    // The lists come in matching pairs, one for behaviours and one for items, each with an
    // available and an unavailable side.
    reg.Type<PromotVideoPlayerStates>("PromotSystem.PromotVideoPlayerStates")
        .Base<engine::Behaviour>()
        .Field("availableBehaviours", &PromotVideoPlayerStates::availableBehaviours)
        .Field("unAvailableBehaviours", &PromotVideoPlayerStates::unAvailableBehaviours)
        .Field("availableItems", &PromotVideoPlayerStates::availableItems)
        .Field("unAvailableItems", &PromotVideoPlayerStates::unAvailableItems);
    // The _mute field is bound directly to the member, so a value filled in by name does not pass
    // through set_mute. A caller that needs the setter's work has to call the set_mute method,
    // which is why both are registered. The same holds for videoFilePath and SetVideoFilePath.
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
    // The enum is nested in the adjuster, so its registered name carries the owner's name as well.
    // It is registered just before the adjuster, whose adjustType field comes first in the list.
    reg.Enum<Adjust::AspectAdjustType>("PromotSystem.PromotVideoAspectAdjust.AspectAdjustType",
                                       {{"NoScaling", 0},
                                        {"FitVertically", 1},
                                        {"FitHorizontally", 2},
                                        {"FitInside", 3},
                                        {"FitOutside", 4},
                                        {"FitBetweenInsideAndOutSide", 5}});
    // Sizes, scale and target rectangle are exposed as raw members, so writing one by name
    // triggers no adjustment by itself. Reset is the one method callable by name.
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
    // The four autorotate flags are independent of each other and of the single orientation value,
    // so a configuration has to state all of them to be complete.
    reg.Record<ScreenOrientationConfig>("PromotSystem.ScreenOrientationConfig")
        .Field("tempName", &ScreenOrientationConfig::tempName)
        .Field("orientation", &ScreenOrientationConfig::orientation)
        .Field("autorotateToPortrait", &ScreenOrientationConfig::autorotateToPortrait)
        .Field("autorotateToPortraitUpsideDown", &ScreenOrientationConfig::autorotateToPortraitUpsideDown)
        .Field("autorotateToLandscapeRight", &ScreenOrientationConfig::autorotateToLandscapeRight)
        .Field("autorotateToLandscapeLeft", &ScreenOrientationConfig::autorotateToLandscapeLeft);
    using Adapter = PromotCanvasOrientation;
    // Both directions of the device change are callable by name, and the old and target
    // orientations are fields, so the data behind each direction can be inspected or preset.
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

// The small records that describe images, videos, platform flags and the click event are
// registered ahead of the view, whose fields imageInfos, videoInfos, platformFlags and
// onClickEvent come after them.
void RegisterGameView(engine::TypeRegistry& reg) {
    // In C++, the address of an inherited member has the base class's pointer type, even when
    // written as &ImageInfo::resourceType. The cast states it as a member of ImageInfo, so the
    // field is tied to the record being registered rather than to a base.
    reg.Record<ImageInfo>("PromotSystem.ImageInfo")
        .Field("resourceType", static_cast<PromotResourceType ImageInfo::*>(&ImageInfo::resourceType))
        .Field("image", &ImageInfo::image);
    // The same cast is needed here for VideoInfo. It differs from the image record in carrying a
    // state change event instead of an image.
    reg.Record<VideoInfo>("PromotSystem.VideoInfo")
        .Field("resourceType", static_cast<PromotResourceType VideoInfo::*>(&VideoInfo::resourceType))
        .Field("stateChangeEvent", &VideoInfo::stateChangeEvent);
    reg.Record<PromotPlatformTypeFlags>("PromotSystem.PromotPlatformTypeFlags")
        .Field("platformType", &PromotPlatformTypeFlags::platformType)
        .Field("platformFlags", &PromotPlatformTypeFlags::platformFlags);
    // The view's tap hands the view itself to the bound calls.
    reg.Record<PromotClickEvent>("SceneEvent<PromotSystem.PromotDetailFillItem>").Field("calls", &PromotClickEvent::calls);
    using View = PromotDetailFillItem;
    // SendDisplayedPromotEvent is overloaded, so its bare address would be ambiguous; the cast
    // picks the version without arguments. Adding an overload to another method listed here would
    // require a similar cast.
    reg.Type<View>("PromotSystem.PromotDetailFillItem")
        .Base<engine::Behaviour>()
        .Field("imageInfos", &View::imageInfos)
        .Field("videoInfos", &View::videoInfos)
        .Field("rating_value", &View::rating_value)
        .Field("gameName", &View::gameName)
        .Field("rating_ValueText", &View::rating_ValueText)
        .Field("rating_Count", &View::rating_Count)
        .Field("install", &View::install)
        .Field("price", &View::price)
        .Field("payforDownLoadButtons", &View::payforDownLoadButtons)
        .Field("freeDownLoadButtons", &View::freeDownLoadButtons)
        .Field("platformFlags", &View::platformFlags)
        .Field("randomShowItems", &View::randomShowItems)
        .Field("onClickEvent", &View::onClickEvent)
        .Method("InvokeClickEvent", &View::InvokeClickEvent)
        .Method("SendClickPromotEvent", &View::SendClickPromotEvent)
        .Method("OpenPromotItem", &View::OpenPromotItem)
        .Method("SendDisplayedPromotEvent", static_cast<void (View::*)()>(&View::SendDisplayedPromotEvent))
        .Method("ReFillInfo", &View::ReFillInfo)
        .Method("ClearInfo", &View::ClearInfo);
}

// The base window is registered before the kinds that name it as their base. A field shared by all
// windows belongs in the PromotItem entry; repeating it in a kind would register it twice along
// one chain.
void RegisterWindows(engine::TypeRegistry& reg) {
    reg.Record<PromotBannerSizePreset>("PromotSystem.PromotBannerSizePreset")
        .Field("type", &PromotBannerSizePreset::type)
        .Field("lengthRation", &PromotBannerSizePreset::lengthRation)
        .Field("heightPreset", &PromotBannerSizePreset::heightPreset);
    // The kinds take these fields and the re-check from their base.
    reg.Type<PromotItem>("PromotSystem.PromotItem")
        .Base<engine::Behaviour>()
        .Field("detailItem", &PromotItem::detailItem)
        .Field("additionDetailItems", &PromotItem::additionDetailItems)
        .Field("itemRoot", &PromotItem::itemRoot)
        .Field("waitToShow", &PromotItem::waitToShow)
        .Field("updateBanenrTimeInterval", &PromotItem::updateBanenrTimeInterval)
        .Field("updateBanenrTimeLeft", &PromotItem::updateBanenrTimeLeft)
        .Method("CheckInfoState", &PromotItem::CheckInfoState)
        .Method("Close", &PromotItem::Close);
    // Of the window kinds, only the banner adds a method. It has separate size presets for
    // landscape and portrait, so a change to one orientation's sizes leaves the other as it was.
    reg.Type<PromotBanner>("PromotSystem.PromotBanner")
        .Base<PromotItem>()
        .Field("nowType", &PromotBanner::nowType)
        .Field("nowPosition", &PromotBanner::nowPosition)
        .Field("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset)
        .Field("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset)
        .Method("FreshLayout", &PromotBanner::FreshLayout);
    // The kinds without fields of their own still need an entry: it is what lets their name
    // resolve to their own class instead of the base.
    reg.Type<PromotInterstital>("PromotSystem.PromotInterstital").Base<PromotItem>();
    reg.Type<PromotFullScreenInterstital>("PromotSystem.PromotFullScreenInterstital").Base<PromotItem>();
    reg.Type<PromotVideo>("PromotSystem.PromotVideo").Base<PromotItem>();
    // This window lists its resource kinds itself, whereas the interstitial, full-screen and video
    // kinds are set in fields of the manager.
    reg.Type<PromotItem_UnSpecialItem>("PromotSystem.PromotItem_UnSpecialItem")
        .Base<PromotItem>()
        .Field("resourceTypes", &PromotItem_UnSpecialItem::resourceTypes);
}

}  // namespace

// The manager's banner and other-games resource kinds are not registered, so no template can
// change them by name and they keep their in-code default of Icon. Init is overloaded, and the
// cast picks the version without arguments, which forwards to Init(true); a call by name therefore
// restarts from the flag request. SetCullInstallFlag goes through the setter, while filling
// _cullInstalledGames writes the member directly. The banner can be hidden or destroyed by name,
// but not shown.
void RegisterPromotionTypes(engine::TypeRegistry& reg) {
    // Enums go first because later entries have fields of these types, such as the manager's
    // _platform and its resource kind lists.
    RegisterEnumsAndRecords(reg);
    RegisterStoreInfos(reg);
    RegisterVideo(reg);
    RegisterOrientation(reg);
    RegisterGameView(reg);
    RegisterWindows(reg);
    RegisterPromotListTypes(reg);  // after the game view: the lists' items carry views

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

    // The pair matches the arguments of the manager's IsPromotResourceReady, which asks that each
    // of the first gameCount games has every listed type downloaded. A count of 3 with Icon and
    // ShortVideo thus stands for 3 times 2, or 6, resources.
    reg.Record<ResourceReadyConfig>("ResourceReadyConfig")
        .Field("gameCount", &ResourceReadyConfig::gameCount)
        .Field("resourceTypes", &ResourceReadyConfig::resourceTypes);
    // Timing and state members such as currentCheckTime and _readyToShow are registered along with
    // the settings, so data filled in by name can overwrite them too. Readiness has one
    // configuration per orientation. InitWithCheckTimeout is overloaded, and the cast selects the
    // version without arguments, so a call by name cannot pass a timeout.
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
