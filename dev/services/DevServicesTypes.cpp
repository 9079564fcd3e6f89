/*
 * Describes four development classes to the engine's type registry, so that their fields and
 * methods can be reached by text name. Each chain names the type, then its base, then its members.
 * The names are plain strings beside the member pointers: the compiler checks the pointers, but
 * not that a string matches its member.
 */
#include "dev/services/DevServicesTypes.h"

#include "dev/services/AdsTestDemo.h"
#include "dev/services/DailyBonusExample.h"
#include "dev/services/SDKBannarTest.h"
#include "dev/services/SDKDemoScene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/CorvaneAdsManagers.h"
#include "services/SDKBannerAdComponent.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/scroll/ScrollableText.h"

namespace game {

// Fills the registry passed in and keeps nothing itself. When a member is renamed in C++, its
// string here does not follow, so code or data that looks it up by the old text depends on whether
// the string is kept.
void RegisterDevServicesTypes(engine::TypeRegistry& registry) {
    registry.Type<DailyBonusExample>("DailyBonusExample")
        .Base<engine::Behaviour>()
        .Field("d", &DailyBonusExample::d)
        .Method("OnOpen", &DailyBonusExample::OnOpen)
        .Method("OneDayLater", &DailyBonusExample::OneDayLater);

    using A = AdsTestDemo;
    // The base is SDKComponent, unlike the other three types, which name engine::Behaviour
    // directly. Start, OnDisable and OnRewardAdCompleted are virtual overrides and are not listed,
    // nor is the private listening_ flag. Spellings such as "DisplayBanenrWithoutLoad" and
    // "DestoryBanner" match the C++ members and belong to the registered names.
    registry.Type<A>("AdsTestDemo")
        .Base<SDKComponent>()
        .Field("console", &A::console)
        .Field("manager", &A::manager)
        .Field("debugToggle", &A::debugToggle)
        .Field("autoRefetchToggle", &A::autoRefetchToggle)
        .Field("showHouseadWhileNoAdsToggle", &A::showHouseadWhileNoAdsToggle)
        .Method("ToggleAutoFetch", &A::ToggleAutoFetch)
        .Method("ToggleShowHouseAdsWhileNoInterstitialAd", &A::ToggleShowHouseAdsWhileNoInterstitialAd)
        .Method("ToggleCorvaneDebug", &A::ToggleCorvaneDebug)
        .Method("ValidateIntegration", &A::ValidateIntegration)
        .Method("DisplayBanenrWithoutLoad", &A::DisplayBanenrWithoutLoad)
        .Method("ShowBannerAd", &A::ShowBannerAd)
        .Method("LoadBannerAd", &A::LoadBannerAd)
        .Method("HideBannerAd", &A::HideBannerAd)
        .Method("DestoryBanner", &A::DestoryBanner)
        .Method("FetchAds", &A::FetchAds)
        .Method("ShowInterstitialAd", &A::ShowInterstitialAd)
        .Method("ShowInterstitialHouseAd", &A::ShowInterstitialHouseAd)
        .Method("ShowRewardVideo", &A::ShowRewardVideo)
        .Method("Append", &A::Append);

    using S = SDKDemoScene;
    // TestAnalytics is registered twice under one name, once without arguments and once with a
    // string. The casts are required: the bare &S::TestAnalytics names both overloads, and a
    // template parameter cannot choose between them.
    registry.Type<S>("SDKDemoScene")
        .Base<engine::Behaviour>()
        .Field("dot", &S::dot)
        .Field("speed", &S::speed)
        .Field("targetPosition", &S::targetPosition)
        .Field("coverSceneName", &S::coverSceneName)
        .Field("gameScenName", &S::gameScenName)
        .Field("levelInputField", &S::levelInputField)
        .Field("levelIndexInputField", &S::levelIndexInputField)
        .Field("timeScaleText", &S::timeScaleText)
        .Method("ShowAd", &S::ShowAd)
        .Method("LevelIndexChange", &S::LevelIndexChange)
        .Method("LoadCoverScene", &S::LoadCoverScene)
        .Method("LoadGameScene", &S::LoadGameScene)
        .Method("LoadLevel", &S::LoadLevel)
        .Method("Reload", &S::Reload)
        .Method("TriggerComplete", &S::TriggerComplete)
        .Method("ShowWinmenuButton", &S::ShowWinmenuButton)
        .Method("ShowRateme", &S::ShowRateme)
        .Method("ResetShowRateme", &S::ResetShowRateme)
        .Method("SetTimeScaleFreeze", &S::SetTimeScaleFreeze)
        .Method("SetTimeScaleNormal", &S::SetTimeScaleNormal)
        .Method("QuitGame", &S::QuitGame)
        .Method("TestAnalytics", static_cast<void (S::*)()>(&S::TestAnalytics))
        .Method("TestAnalytics", static_cast<void (S::*)(const std::string&)>(&S::TestAnalytics))
        .Method("DeleteAllPlayerPrefs", &S::DeleteAllPlayerPrefs);

    using B = SDKBannarTest;
    // The alias only shortens the member pointers; the type is registered under its full name,
    // "SDKBannarTest", and a lookup has to use that spelling.
    registry.Type<B>("SDKBannarTest")
        .Base<engine::Behaviour>()
        .Field("admobBannerLoader", &B::admobBannerLoader)
        .Field("bannerSizeTypeItemList", &B::bannerSizeTypeItemList)
        .Field("positionTypeItemList", &B::positionTypeItemList)
        .Field("bannerPromotOptionTypeItemList", &B::bannerPromotOptionTypeItemList)
        .Field("bannerSizeTypes", &B::bannerSizeTypes)
        .Field("positionTypes", &B::positionTypes)
        .Method("InitFoldItems", &B::InitFoldItems)
        .Method("CloseBannerAd", &B::CloseBannerAd)
        .Method("ShowBannerAd", &B::ShowBannerAd);
}

}  // namespace game
