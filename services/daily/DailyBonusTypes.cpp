/*
 * Describes the daily bonus types to the registry, giving each listed field and method a string
 * name beside its member pointer. OneDayItem is described before CoinItem, which names it as its
 * base. Several of the method names are also the strings that the classes pass to Invoke, so a
 * rename has to cover both places.
 */
#include "services/daily/DailyBonusTypes.h"

#include "services/daily/CoinItem.h"
#include "services/daily/DailyBonusControl.h"
#include "services/daily/DailyBonusCtrl.h"
#include "services/daily/DailyBtn.h"
#include "services/daily/DailyPanel.h"
#include "services/daily/DayItem.h"
#include "services/daily/DayLayoutMove.h"
#include "services/daily/OneDayItem.h"

namespace game {

void RegisterDailyBonusTypes(engine::TypeRegistry& reg) {
    // The numbers repeat the enum's own values, continueLastDay = 0 and restart = 1, and have to
    // change with them.
    reg.Enum<DailyBonusControl::loopType>("DailyBonusControl.loopType", {{"continueLastDay", 0}, {"restart", 1}});

    // GetNomalReward and GetADsReward are not listed: DailyBonusControl calls them directly as
    // virtuals, with a callback.
    reg.Type<OneDayItem>("OneDayItem")
        .Base<engine::Behaviour>()
        .Field("todayReward", &OneDayItem::todayReward)
        .Field("watchADsReward", &OneDayItem::watchADsReward)
        .Method("SetWatchAds", &OneDayItem::SetWatchAds)
        .Method("SetToHasGet", &OneDayItem::SetToHasGet)
        .Method("SetTodayChoosed", &OneDayItem::SetTodayChoosed);

    // getRewardsAudio is not listed; Int adds that source itself.
    reg.Type<CoinItem>("CoinItem")
        .Base<OneDayItem>()
        .Field("ADRewardShow", &CoinItem::ADRewardShow)
        .Field("hasGotRewardShow", &CoinItem::hasGotRewardShow)
        .Field("dayText", &CoinItem::dayText)
        .Field("nomalRewardAnim", &CoinItem::nomalRewardAnim)
        .Field("ADsRewardAnim", &CoinItem::ADsRewardAnim)
        .Field("sound", &CoinItem::sound);

    using C = DailyBonusControl;
    // DelayOnClickGetRewards is listed under the very name that OnClickGetRewards_Delay passes to
    // Invoke. The four key fields are listed too, so each panel can be given its own stored state.
    reg.Type<C>("DailyBonusControl")
        .Base<engine::Behaviour>()
        .Field("dayLoop", &C::dayLoop)
        .Field("dayList", &C::dayList)
        .Field("watchAdToGetMoreReward", &C::watchAdToGetMoreReward)
        .Field("getRewardButton", &C::getRewardButton)
        .Field("NowDay", &C::NowDay)
        .Field("DayNumber", &C::DayNumber)
        .Field("HasGotReward", &C::HasGotReward)
        .Field("HasGotADsReward", &C::HasGotADsReward)
        .Method("CheckIsNewDay", &C::CheckIsNewDay)
        .Method("FreshDayState", &C::FreshDayState)
        .Method("OnClickGetRewards", &C::OnClickGetRewards)
        .Method("OnClickGetRewards_Delay", &C::OnClickGetRewards_Delay)
        .Method("DelayOnClickGetRewards", &C::DelayOnClickGetRewards)
        .Method("FinishWatchAd", &C::FinishWatchAd)
        .Method("SearchDays", &C::SearchDays);

    // Start passes FreshPosition to Invoke by this name. LayoutRootX is listed, but Start
    // overwrites it whenever LayoutRoot is set.
    reg.Type<DayLayoutMove>("DayLayoutMove")
        .Base<engine::Behaviour>()
        .Field("LayoutRoot", &DayLayoutMove::LayoutRoot)
        .Field("dailyBonusControl", &DayLayoutMove::dailyBonusControl)
        .Field("horizontalLayoutGroup", &DayLayoutMove::horizontalLayoutGroup)
        .Field("offset_XX", &DayLayoutMove::offset_XX)
        .Field("showNumber", &DayLayoutMove::showNumber)
        .Field("AlwaysUpdatePosition", &DayLayoutMove::AlwaysUpdatePosition)
        .Field("LayoutRootX", &DayLayoutMove::LayoutRootX)
        .Method("FreshPosition", &DayLayoutMove::FreshPosition);

    reg.Type<DailyBtn>("DailyBtn").Base<engine::Behaviour>().Method("DailyClick", &DailyBtn::DailyClick);
    reg.Type<DailyPanel>("DailyPanel").Base<Tessaly::Widget::Widget>().Method("gainCoin", &DailyPanel::gainCoin);

    // ShowAnimate starts PlayGetCoins by this name. showAnimator and getCoinsAudio are left out,
    // as Awake fills them, and so is onPaid, which the window sets for a payment.
    reg.Type<DayItem>("DayItem")
        .Base<engine::Behaviour>()
        .Field("day", &DayItem::day)
        .Field("image", &DayItem::image)
        .Field("hasImage", &DayItem::hasImage)
        .Field("money", &DayItem::money)
        .Field("coins", &DayItem::coins)
        .Field("hideMoney", &DayItem::hideMoney)
        .Field("sound", &DayItem::sound)
        .Method("SetToHasGet", &DayItem::SetToHasGet)
        .Method("SetToNoGet", &DayItem::SetToNoGet)
        .Method("ShowAnimate", &DayItem::ShowAnimate)
        .Method("PlayGetCoins", &DayItem::PlayGetCoins)
        .Method("PlaySound", &DayItem::PlaySound);

    // ShowWindow and ShowCloseButton are started by name through Invoke. list and days are
    // separate values: days decides when the slots start over, while list decides which slots
    // exist.
    reg.Type<DailyBonusCtrl>("DailyBonusCtrl")
        .Base<engine::Behaviour>()
        .Field("list", &DailyBonusCtrl::list)
        .Field("days", &DailyBonusCtrl::days)
        .Field("closeButton", &DailyBonusCtrl::closeButton)
        .Method("ShowWindow", &DailyBonusCtrl::ShowWindow)
        .Method("FreashData", &DailyBonusCtrl::FreashData)
        .Method("Close", &DailyBonusCtrl::Close)
        .Method("ShowCloseButton", &DailyBonusCtrl::ShowCloseButton);
}

}  // namespace game
