/*
 * Enters the rate-me, star and rewarded-video components into the type registry. Each entry gives
 * a class its name and its base, then pairs text names with member pointers for the fields and
 * methods it exposes. One registry is passed through the whole function and on to two further
 * registration functions, so a single call covers this group of services. Order counts:
 * RewardWatchAdButton goes in before RewardWatchAdButtonItem, which names it as base, and the
 * buttons go in before the types that hold them.
 */
#include "services/RewardServicesTypes.h"

#include "platform/core/TypeRegistry.h"
#include "services/RatemeButton.h"
#include "services/SDKComponent.h"
#include "services/RatemeLevelHandler.h"
#include "services/StarButton.h"
#include "services/StarHandler.h"
#include "services/RewardWatchAdButton.h"
#include "services/RewardWatchAdButtonItem.h"
#include "services/WatchADsGetRewardNoWait.h"
#include "services/WatchAdButtonWithTwoStates.h"
#include "services/WatchAdGetReward.h"
#include "services/WatchAdGetRewardButtonEffect.h"
#include "services/WatchAdToUnlockItem.h"
#include "services/daily/DailyBonusTypes.h"
#include "services/rewards/RewardPresentationTypes.h"

namespace game {

// A member pointer is checked by the compiler, the text beside it is not. Renaming a member breaks
// the build at the pointer but leaves the old text in place, so whoever renames one must decide
// about both. A member that is not listed here still works in C++ but cannot be reached through
// this entry.
void RegisterRewardServicesTypes(engine::TypeRegistry& reg) {
    // The texts copy the members' spelling letter for letter, including
    // onlyShowDiaglogAfterGameCompleteMenu and canShowDialgoNow. Correcting the spelling on one
    // side only would make the registered name and the member differ.
    reg.Type<RatemeLevelHandler>("RatemeLevelHandler")
        .Base<engine::Behaviour>()
        .Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
        .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
        .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
        .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
        .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
        .Field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu)
        .Field("nowLevelIds", &RatemeLevelHandler::nowLevelIds)
        .Field("preLevelIds", &RatemeLevelHandler::preLevelIds)
        .Field("canShowDialgoNow", &RatemeLevelHandler::canShowDialgoNow)
        .Field("sceneChangeFlagWhileDelay", &RatemeLevelHandler::sceneChangeFlagWhileDelay)
        .Method("CompleteLevelWithoutDialog", &RatemeLevelHandler::CompleteLevelWithoutDialog)
        .Method("ShowRatemeDialogWithCheck", &RatemeLevelHandler::ShowRatemeDialogWithCheck)
        .Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
        .Method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose)
        .Method("CheckLevelTrigger", &RatemeLevelHandler::CheckLevelTrigger)
        .Method("UpdatePreLevel", &RatemeLevelHandler::UpdatePreLevel)
        .Method("AddShowRateMe", &RatemeLevelHandler::AddShowRateMe)
        .Method("OnShowRateMe", &RatemeLevelHandler::OnShowRateMe)
        .Method("ResetPlayerPrefs", &RatemeLevelHandler::ResetPlayerPrefs);

    // Field names here are case-sensitive text and mix two styles, menuAnalyticsName next to
    // StarRoot, so copy them exactly when referring to them.
    reg.Type<StarHandler>("StarHandler")
        .Base<engine::Behaviour>()
        .Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
        .Field("StarRoot", &StarHandler::StarRoot)
        .Field("SelectedSprite", &StarHandler::SelectedSprite)
        .Field("UnselectedSprite", &StarHandler::UnselectedSprite)
        .Method("StarClicked", &StarHandler::StarClicked)
        .Method("NeverClicked", &StarHandler::NeverClicked)
        .Method("MaybeClicked", &StarHandler::MaybeClicked)
        .Method("HoverStar", &StarHandler::HoverStar)
        .Method("HoverExitStar", &StarHandler::HoverExitStar)
        .Method("LogButtonClickEvent", &StarHandler::LogButtonClickEvent);

    // Registered after StarHandler. Only two data fields are exposed; no method of the button can
    // be called by name through this entry.
    reg.Type<StarButton>("StarButton")
        .Base<engine::Behaviour>()
        .Field("ID", &StarButton::ID)
        .Field("Handler", &StarButton::Handler);

    // Name and base alone are enough for a type that exposes no field or method of its own here.
    reg.Type<RatemeButton>("RatemeButton").Base<engine::Behaviour>();

    // Its base is SDKComponent, the type SDKManager::WatchRewardAd accepts as the receiver of a
    // reward. OnReward takes a third argument, a type name for the event, which the plain fields
    // do without. State such as nowAdState and lastTime is listed beside the settings, so it is
    // exposed in the same way.
    reg.Type<WatchAdGetReward>("WatchAdGetReward")
        .Base<SDKComponent>()
        .Field("analyticsKeyWord", &WatchAdGetReward::analyticsKeyWord)
        .Field("keyWord", &WatchAdGetReward::keyWord)
        .Field("watchAdButton", &WatchAdGetReward::watchAdButton)
        .Field("waitAdButton", &WatchAdGetReward::waitAdButton)
        .Field("noAdButton", &WatchAdGetReward::noAdButton)
        .Field("text", &WatchAdGetReward::text)
        .Field("watchTimes", &WatchAdGetReward::watchTimes)
        .Field("waitTime", &WatchAdGetReward::waitTime)
        .Field("nowAdState", &WatchAdGetReward::nowAdState)
        .Field("wait", &WatchAdGetReward::wait)
        .Field("lastTime", &WatchAdGetReward::lastTime)
        .Field("keepTime", &WatchAdGetReward::keepTime)
        .Field("OnReward", &WatchAdGetReward::OnReward, "WatchAdGetReward.WatchAdEvent")
        .Field("autoAddWatchAdButtonEffect", &WatchAdGetReward::autoAddWatchAdButtonEffect)
        .Method("FreshButtonState", &WatchAdGetReward::FreshButtonState)
        .Method("OnWatchVideo", &WatchAdGetReward::OnWatchVideo);

    // This one sits on engine::Behaviour and not on SDKComponent, so it is no reward receiver:
    // SDKManager can neither pay it nor refresh it.
    reg.Type<WatchAdGetRewardButtonEffect>("WatchAdGetRewardButtonEffect")
        .Base<engine::Behaviour>()
        .Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect)
        .Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate)
        .Field("animteValue", &WatchAdGetRewardButtonEffect::animteValue)
        .Field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue)
        .Field("nowValue", &WatchAdGetRewardButtonEffect::nowValue)
        .Field("nowDir", &WatchAdGetRewardButtonEffect::nowDir)
        .Field("clickDir", &WatchAdGetRewardButtonEffect::clickDir);

    // The event's type name carries its own class as prefix,
    // "WatchADsGetRewardNoWait.WatchAdEvent". WatchAdGetReward has an event of the same short
    // name, and the prefix keeps the two apart.
    reg.Type<WatchADsGetRewardNoWait>("WatchADsGetRewardNoWait")
        .Base<SDKComponent>()
        .Field("keyWord", &WatchADsGetRewardNoWait::keyWord)
        .Field("watchAdButton", &WatchADsGetRewardNoWait::watchAdButton)
        .Field("noAdButton", &WatchADsGetRewardNoWait::noAdButton)
        .Field("keepTime", &WatchADsGetRewardNoWait::keepTime)
        .Field("OnReward", &WatchADsGetRewardNoWait::OnReward, "WatchADsGetRewardNoWait.WatchAdEvent")
        .Field("MoneyImage", &WatchADsGetRewardNoWait::MoneyImage)
        .Field("moneytext", &WatchADsGetRewardNoWait::moneytext)
        .Field("getMoneyCount", &WatchADsGetRewardNoWait::getMoneyCount)
        .Method("OnWatchVideo", &WatchADsGetRewardNoWait::OnWatchVideo)
        .Method("hideAniMoney", &WatchADsGetRewardNoWait::hideAniMoney);

    // Both events, onNoAvailable and OnReward, share one event type name, so a change to that text
    // has to be made twice. The spellings preAdStateFalg and CheckVidwoAdPreloadState follow the
    // members.
    reg.Type<WatchAdButtonWithTwoStates>("WatchAdButtonWithTwoStates")
        .Base<SDKComponent>()
        .Field("analyticsKeyWord", &WatchAdButtonWithTwoStates::analyticsKeyWord)
        .Field("adStateFlag", &WatchAdButtonWithTwoStates::adStateFlag)
        .Field("preAdStateFalg", &WatchAdButtonWithTwoStates::preAdStateFalg)
        .Field("availableObject", &WatchAdButtonWithTwoStates::availableObject)
        .Field("noAvailableObject", &WatchAdButtonWithTwoStates::noAvailableObject)
        .Field("onNoAvailable", &WatchAdButtonWithTwoStates::onNoAvailable, "WatchAdButtonWithTwoStates.WatchAdButton")
        .Field("OnReward", &WatchAdButtonWithTwoStates::OnReward, "WatchAdButtonWithTwoStates.WatchAdButton")
        .Method("SetAdState", &WatchAdButtonWithTwoStates::SetAdState)
        .Method("CheckAdState", &WatchAdButtonWithTwoStates::CheckAdState)
        .Method("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState)
        .Method("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo);

    // The six std::function callbacks of the class are not listed: the owner sets them in code, so
    // they are out of reach by name. OnClickNoAvailableVideo is virtual, and a call through its
    // member pointer reaches the override. On a RewardWatchAdButtonItem the same registered method
    // therefore runs the empty version and shows no tip.
    reg.Type<RewardWatchAdButton>("RewardWatchAdButton")
        .Base<SDKComponent>()
        .Field("adStateFlag", &RewardWatchAdButton::adStateFlag)
        .Field("preAdStateFalg", &RewardWatchAdButton::preAdStateFalg)
        .Field("adStateAvailableText", &RewardWatchAdButton::adStateAvailableText)
        .Field("adStateNoAvailableText", &RewardWatchAdButton::adStateNoAvailableText)
        .Field("adStateImage", &RewardWatchAdButton::adStateImage)
        .Field("availableSprite", &RewardWatchAdButton::availableSprite)
        .Field("noAvailableSprite", &RewardWatchAdButton::noAvailableSprite)
        .Field("showNoVailableAdDialog", &RewardWatchAdButton::showNoVailableAdDialog)
        .Method("SetAdState", &RewardWatchAdButton::SetAdState)
        .Method("OnClickWatchVideo", &RewardWatchAdButton::OnClickWatchVideo)
        .Method("OnClickNoAvailableVideo", &RewardWatchAdButton::OnClickNoAvailableVideo);
    // The twin: the same fields and methods through its base.
    reg.Type<RewardWatchAdButtonItem>("RewardWatchAdButtonItem").Base<RewardWatchAdButton>();

    // Two targets are exposed side by side here, buyFunction and watchadFunction, next to
    // messTarget, and the methods OnBuy, OnWatchAd and Close can be reached by name.
    reg.Type<WatchAdToUnlockItem>("WatchAdToUnlockItem")
        .Base<SDKComponent>()
        .Field("info", &WatchAdToUnlockItem::info)
        .Field("itembuyText", &WatchAdToUnlockItem::itembuyText)
        .Field("buttonimage", &WatchAdToUnlockItem::buttonimage)
        .Field("havead", &WatchAdToUnlockItem::havead)
        .Field("noad", &WatchAdToUnlockItem::noad)
        .Field("messTarget", &WatchAdToUnlockItem::messTarget)
        .Field("buyFunction", &WatchAdToUnlockItem::buyFunction)
        .Field("watchadFunction", &WatchAdToUnlockItem::watchadFunction)
        .Method("OnBuy", &WatchAdToUnlockItem::OnBuy)
        .Method("OnWatchAd", &WatchAdToUnlockItem::OnWatchAd)
        .Method("Close", &WatchAdToUnlockItem::Close);

    // After the buttons: the reward pop-ups, the level skip and the daily bonus hold them.
    RegisterRewardPresentationTypes(reg);
    // RewardWatchAdButtonItem, the button made for the daily bonus, is already in the registry
    // when this runs.
    RegisterDailyBonusTypes(reg);
}

}  // namespace game
