/*
 * Ties the text names used by content and by by-name calls to the members of the unlock panel, the
 * car offer and the icon pop. Each chain names a type, its base, its fields and then its methods.
 * The strings are the contract: a C++ member can be renamed while its text stays, but a changed
 * text no longer matches the content that uses it.
 */
#include "vehicles/unlock/UnlockTypes.h"

#include "platform/core/TypeRegistry.h"
#include "vehicles/unlock/UnlockAllItems_Cars.h"
#include "vehicles/unlock/UnlockAnimate.h"
#include "vehicles/unlock/UnlockTypePanel.h"

namespace game {

void RegisterVehicleUnlockTypes(engine::TypeRegistry& registry) {
    // The callbacks and analytics actions are given by the panel's owner in code.
    using P = UnlockTypePanel;
    // The price is registered as a field because an unlock-all offer relies on the scene value:
    // its Start only refreshes the label and never calls SetUnlockData.
    registry.Type<P>("UnlockTypePanel")
        .Base<SDKComponent>()
        .Field("showDubugLog", &P::showDubugLog)
        .Field("analyticsKeyWord", &P::analyticsKeyWord)
        .Field("coin", &P::coin)
        .Field("successAdditionAction", &P::successAdditionAction)
        .Field("unlockTypesRoot", &P::unlockTypesRoot)
        .Field("unlockTypeMaskRoot", &P::unlockTypeMaskRoot)
        .Field("coinPriceText", &P::coinPriceText)
        .Field("coinUnlockRoot", &P::coinUnlockRoot)
        .Field("coinUnlockMaskRoot", &P::coinUnlockMaskRoot)
        .Field("watchUnlockRoot", &P::watchUnlockRoot)
        .Field("watchUnlockMaskRoot", &P::watchUnlockMaskRoot)
        .Field("giftUnlockRoot", &P::giftUnlockRoot)
        .Field("giftUnlockMaskRoot", &P::giftUnlockMaskRoot)
        .Method("UpdatePriceTexts", &P::UpdatePriceTexts)
        .Method("UpdateCoinPriceText", &P::UpdateCoinPriceText)
        .Method("UnLockByCashBuy", &P::UnLockByCashBuy)
        .Method("UnLockByWatchAd", &P::UnLockByWatchAd)
        .Method("UnLockByOnGift", &P::UnLockByOnGift)
        .Method("GoShop", &P::GoShop)
        .Method("OnRewardAdCompleted", &P::OnRewardAdCompleted)
        .Method("UnlockSuccess", &P::UnlockSuccess)
        .Method("ShowNoEnoughCoinsDialog", &P::ShowNoEnoughCoinsDialog)
        .Method("ShowNoAdDialog", &P::ShowNoAdDialog);

    using C = UnlockAllItems_Cars;
    // Members inherited from the template base have pointers typed to that base, so the casts
    // convert them to pointers to members of C. PurchaseRewardEvent must stay listed under this
    // text, since Start observes the notification of that name. The garage and the records are
    // left out because SetGarage supplies them in code.
    registry.Type<C>("UnlockAllItems_Cars")
        .Base<AnalyticsEvent>()
        .Field("unlockTypePanel", static_cast<engine::Ref<UnlockTypePanel> C::*>(&C::unlockTypePanel))
        .Field("unlockSuccessMessages", static_cast<std::vector<std::string> C::*>(&C::unlockSuccessMessages))
        .Method("FreshState", static_cast<void (C::*)()>(&C::FreshState))
        .Method("PurchaseRewardEvent", static_cast<void (C::*)()>(&C::PurchaseRewardEvent))
        .Method("UnlockAllSuccess", static_cast<void (C::*)()>(&C::UnlockAllSuccess));

    using A = UnlockAnimate;
    // Play1 and Play2 are listed because shake starts them by name. Registered values of s1 and s2
    // last only until Start, which overwrites each one whose icon exists.
    registry.Type<A>("UnlockAnimate")
        .Base<engine::Behaviour>()
        .Field("list", &A::list)
        .Field("s1", &A::s1)
        .Field("s2", &A::s2)
        .Method("shake", &A::shake)
        .Method("Play1", &A::Play1)
        .Method("Play2", &A::Play2);
}

}  // namespace game
