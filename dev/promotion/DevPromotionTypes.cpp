/*
 * Makes three demo components known to the type registry by name. For each,
 * RegisterDevPromotionTypes opens an entry, gives engine::Behaviour as its base and then chains
 * the fields and methods on to it. The entries do not depend on each other. Members are given as
 * pointers, so removing one from its class stops the build, while a mistyped name string goes
 * unnoticed by the compiler.
 */
#include "dev/promotion/DevPromotionTypes.h"

#include "dev/promotion/LogApplicationPath.h"
#include "dev/promotion/MedaiPlayerTestDemo.h"
#include "dev/promotion/PromotSystemDemo.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/video/VideoPlayer.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/video/PromotVideoPlayer.h"
#include "services/SDKBannerAdComponent.h"
#include "ui/dropdown/DropDownItem.h"

namespace game {

// Nothing is gathered from the classes by itself: a member added to one of them is not entered
// under a name until it gets its own line here.
void RegisterDevPromotionTypes(engine::TypeRegistry& registry) {
    // The dropdown handlers are wired by InitItems, so only the buttons' handlers are named.
    using D = PromotSystemDemo;
    // The cast fixes ChangeBundle to the form taking a const std::string&, which stays clear even
    // when the name is overloaded. The strings keep the members' own spelling, bundleDrowDown
    // included, so a lookup must use that spelling too.
    registry.Type<D>("PromotSystemDemo")
        .Base<engine::Behaviour>()
        .Field("startHead", &D::startHead)
        .Field("targetEmail", &D::targetEmail)
        .Field("bundleDrowDown", &D::bundleDrowDown)
        .Field("bundleInput", &D::bundleInput)
        .Field("platform", &D::platform)
        .Field("manager", &D::manager)
        .Field("bannerType", &D::bannerType)
        .Field("bannerPosition", &D::bannerPosition)
        .Field("bannerAdItem", &D::bannerAdItem)
        .Field("CullInstallFlagToggle", &D::CullInstallFlagToggle)
        .Method("InitItems", &D::InitItems)
        .Method("ChangeBundle", static_cast<void (D::*)(const std::string&)>(&D::ChangeBundle))
        .Method("Init", &D::Init)
        .Method("AddBundle", &D::AddBundle)
        .Method("ShowBannerAd", &D::ShowBannerAd)
        .Method("HideBannerAd", &D::HideBannerAd)
        .Method("CheckReload", &D::CheckReload)
        .Method("ShowInterstitialAds", &D::ShowInterstitialAds)
        .Method("MoreGamesList_InitWithCheckTimeout", &D::MoreGamesList_InitWithCheckTimeout)
        .Method("MoreGameList_ShowWithDelay", &D::MoreGameList_ShowWithDelay)
        .Method("MoreGameList_ShowAndCheck", &D::MoreGameList_ShowAndCheck)
        .Method("ShowTip", &D::ShowTip)
        .Method("SendEmail", &D::SendEmail);

    using L = LogApplicationPath;
    // WriteItemToCache, the coroutine behind TryToCacheItem, is not listed, nor are CachesDir and
    // SaveFileToCachesDir. Of the methods named here, only TryToCacheItem fills the cache, and it
    // takes its file names from ItemPaths.
    registry.Type<L>("LogApplicationPath")
        .Base<engine::Behaviour>()
        .Field("timeFormat", &L::timeFormat)
        .Field("timeText", &L::timeText)
        .Field("infoText", &L::infoText)
        .Field("ItemPaths", &L::ItemPaths)
        .Method("OpenCacheFolder", &L::OpenCacheFolder)
        .Method("LogApplicationPathInfo", &L::LogApplicationPathInfo)
        .Method("AsppendInfo", &L::AsppendInfo)
        .Method("TryToCacheItem", &L::TryToCacheItem)
        .Method("Reload", &L::Reload)
        .Method("Quit", &L::Quit);

    using M = MedaiPlayerTestDemo;
    // ScanVideoFile and LoadVideo each appear twice under one name, once without arguments and
    // once with a const std::string&. The casts pick the overload for each line; without them the
    // compiler could not tell which member the pointer means.
    registry.Type<M>("MedaiPlayerTestDemo")
        .Base<engine::Behaviour>()
        .Field("folderInputField", &M::folderInputField)
        .Field("videoFormats", &M::videoFormats)
        .Field("videoFolder", &M::videoFolder)
        .Field("videoFiles", &M::videoFiles)
        .Field("infoText", &M::infoText)
        .Field("videoSoundMute", &M::videoSoundMute)
        .Field("buttons", &M::buttons)
        .Field("currentSpeed", &M::currentSpeed)
        .Field("speedList", &M::speedList)
        .Field("videoFileInputField", &M::videoFileInputField)
        .Field("currentVideoName", &M::currentVideoName)
        .Field("videoPlayer", &M::videoPlayer)
        .Field("scrMedia", &M::scrMedia)
        .Field("stateInfoText", &M::stateInfoText)
        .Method("AddButtonsLister", &M::AddButtonsLister)
        .Method("ScanVideoFile", static_cast<void (M::*)()>(&M::ScanVideoFile))
        .Method("ScanVideoFile", static_cast<void (M::*)(const std::string&)>(&M::ScanVideoFile))
        .Method("FreshButtonText", &M::FreshButtonText)
        .Method("LoadVideo", static_cast<void (M::*)()>(&M::LoadVideo))
        .Method("LoadVideo", static_cast<void (M::*)(const std::string&)>(&M::LoadVideo))
        .Method("Play", &M::Play)
        .Method("Pause", &M::Pause)
        .Method("Stop", &M::Stop)
        .Method("UnLoad", &M::UnLoad)
        .Method("ToggleInverseLoop", &M::ToggleInverseLoop)
        .Method("SetSpeed", &M::SetSpeed)
        .Method("NormalSpeed", &M::NormalSpeed)
        .Method("NextSpeed", &M::NextSpeed)
        .Method("ChangeToStreamFolder", &M::ChangeToStreamFolder)
        .Method("ChangeToCacheDir", &M::ChangeToCacheDir)
        .Method("ChangeMuteState", &M::ChangeMuteState)
        .Method("FreshStateInfo", &M::FreshStateInfo)
        .Method("FreshAudioSourceState", &M::FreshAudioSourceState)
        .Method("FoldEndEditor", &M::FoldEndEditor)
        .Method("FileEndEditor", &M::FileEndEditor)
        .Method("OnEnd", &M::OnEnd);
}

}  // namespace game
