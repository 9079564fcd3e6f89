/*
 * Tells the type registry which fields and methods of the promotion UI classes go by which text
 * names. RegisterPromotListTypes is the way in: it hands the registry to three helpers, and each
 * enters one group of related types. No promotion object is created or read here; an entry ties a
 * text name to a member pointer. The text is written by hand beside the pointer, so a member that
 * is added, renamed or removed has to be followed up here too.
 */
#include "promotion/PromotListTypes.h"

#include "platform/core/TypeRegistry.h"
#include "promotion/MoreGameAnimation.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/lists/PromotScrollListPagePoint.h"
#include "promotion/lists/PromotScrollListPageSelect.h"
#include "promotion/lists/PromotScrollList_PromotGames.h"
#include "promotion/lists/PromotScrollList_UnPromotGames.h"
#include "promotion/moregames/PromotMoregames.h"

namespace game {

using namespace PromotSystem;
namespace {

// Members are keyed by text, and the text follows the C++ spelling even where that is odd, as in
// "CaculateScrollContentSize". Changing only the text would still compile, but the member would
// then be registered under a different key.
void RegisterScrollList(engine::TypeRegistry& reg) {
    // The numbers are written out, not taken from ScrollbarValueType, so a change of the enum's
    // values needs the same change here: "ZeroToOne" stands for 0 and "OneToZero" for 1.
    reg.Enum<ScrollbarValueType>("PromotSystem.ScrollbarValueType", {{"ZeroToOne", 0}, {"OneToZero", 1}});
    using L = PromotScrollList;
    // The text name carries the "PromotSystem." prefix but not the outer C++ namespace game. It is
    // a key of its own, so moving the class to another namespace would leave it unchanged.
    reg.Type<L>("PromotSystem.PromotScrollList")
        .Base<engine::Behaviour>()
        .Field("scrollRect", &L::scrollRect)
        .Field("scrollbarValueType", &L::scrollbarValueType)
        .Field("itemParent", &L::itemParent)
        .Field("layoutGroup", &L::layoutGroup)
        .Field("itemPrefab", &L::itemPrefab)
        .Field("maxCountLimit", &L::maxCountLimit)
        .Field("showDebugLog", &L::showDebugLog)
        .Field("limitMinShowAreaSize", &L::limitMinShowAreaSize)
        .Field("layoutElementPreset", &L::layoutElementPreset)
        .Field("emptyItemFlags", &L::emptyItemFlags)
        .Field("hasItemsFlags", &L::hasItemsFlags)
        .Field("loadingMoreContentFlags", &L::loadingMoreContentFlags)
        .Field("hasLoadAllContent", &L::hasLoadAllContent)
        .Field("dragToLoadMoreContentFlags", &L::dragToLoadMoreContentFlags)
        .Field("hasLoadAllContentFlags", &L::hasLoadAllContentFlags)
        .Field("additionElements", &L::additionElements)
        .Method("Reset", &L::Reset)
        .Method("GetItems", &L::GetItems)
        .Method("Init", &L::Init)
        .Method("LoadNextPage", &L::LoadNextPage)
        .Method("UpdateScrollSizeState", &L::UpdateScrollSizeState)
        .Method("CaculateScrollContentSize", &L::CaculateScrollContentSize)
        .Method("ScrollToPosition", &L::ScrollToPosition)
        .Method("ScrollToStart", &L::ScrollToStart)
        .Method("ScrollToEnd", &L::ScrollToEnd)
        .Method("ScrollPageOffset", &L::ScrollPageOffset);
    // Both lists name PromotScrollList as their base and enter no members of their own; the base
    // is entered just above. A field or method that only one of them has would need its own line
    // here.
    reg.Type<PromotScrollList_PromotGames>("PromotSystem.PromotScrollList_PromotGames").Base<L>();
    reg.Type<PromotScrollList_UnPromotGames>("PromotSystem.PromotScrollList_UnPromotGames").Base<L>();
}

void RegisterPager(engine::TypeRegistry& reg) {
    using P = PromotScrollListPageSelect;
    // The base given is ScrollPager, not engine::Behaviour as for the list. Values that change
    // while paging, such as _nowPage and dragging, are entered beside settings such as smoothTime.
    // The casts on SetAndClampNowPageIndex, PageStep and SetMaxPage pick the form that takes one
    // int; a bare pointer to an overloaded name would not tell the compiler which one is meant.
    reg.Type<P>("PromotSystem.PromotScrollListPageSelect")
        .Base<ScrollPager>()
        .Field("pageChangeEvent", &P::pageChangeEvent)
        .Field("scrollList", &P::scrollList)
        .Field("_scrollRect", &P::_scrollRect)
        .Field("pageElementCount", &P::pageElementCount)
        .Field("_nowPage", &P::_nowPage)
        .Field("_maxPage", &P::_maxPage)
        .Field("pageOffset", &P::pageOffset)
        .Field("dragging", &P::dragging)
        .Field("_inSnapingPosition", &P::_inSnapingPosition)
        .Field("forceLinerMoveTime", &P::forceLinerMoveTime)
        .Field("smoothTime", &P::smoothTime)
        .Field("velocity", &P::velocity)
        .Field("moveOffset", &P::moveOffset)
        .Field("moveOffsetPageDirection", &P::moveOffsetPageDirection)
        .Field("moveOffsetValueDirection", &P::moveOffsetValueDirection)
        .Field("oldPagePosition", &P::oldPagePosition)
        .Field("quickPageStepDuration", &P::quickPageStepDuration)
        .Field("quickPageStepMinOffset", &P::quickPageStepMinOffset)
        .Field("nowPointDownTime", &P::nowPointDownTime)
        .Field("oldPage", &P::oldPage)
        .Field("inited", &P::inited)
        .Field("initOffset", &P::initOffset)
        .Field("oldValue", &P::oldValue)
        .Field("tempTargetValue", &P::tempTargetValue)
        .Field("_nowValue", &P::_nowValue)
        .Method("Init", &P::Init)
        .Method("CheckAndSetMaxPage", &P::CheckAndSetMaxPage)
        .Method("FixToPagePosition", &P::FixToPagePosition)
        .Method("TriggerPageChangeEvent", &P::TriggerPageChangeEvent)
        .Method("SetAndClampNowPageIndex", static_cast<void (P::*)(int)>(&P::SetAndClampNowPageIndex))
        .Method("PageStep", static_cast<void (P::*)(int)>(&P::PageStep))
        .Method("SetMaxPage", static_cast<void (P::*)(int)>(&P::SetMaxPage));
    using D = PromotScrollListPagePoint;
    // FreshPointIndex is cast to its form without arguments, so that is the one entered under the
    // name. Keys such as "setPointPosiiton" and "alwayFreshPointState" match the members letter
    // for letter.
    reg.Type<D>("PromotSystem.PromotScrollListPagePoint")
        .Base<engine::Behaviour>()
        .Field("scrollPageSelect", &D::scrollPageSelect)
        .Field("alwayFreshPointState", &D::alwayFreshPointState)
        .Field("spriteChangeState", &D::spriteChangeState)
        .Field("useNativeSize", &D::useNativeSize)
        .Field("spriteOn", &D::spriteOn)
        .Field("spriteOff", &D::spriteOff)
        .Field("colorChangeState", &D::colorChangeState)
        .Field("colorOn", &D::colorOn)
        .Field("colorOff", &D::colorOff)
        .Field("setPointPosiiton", &D::setPointPosiiton)
        .Field("alwaySetPointPosition", &D::alwaySetPointPosition)
        .Field("pointInitPosition", &D::pointInitPosition)
        .Field("pointOffset", &D::pointOffset)
        .Field("positionAlignment", &D::positionAlignment)
        .Field("pointPrefab", &D::pointPrefab)
        .Field("pointParent", &D::pointParent)
        .Field("pointList", &D::pointList)
        .Method("FreshPointIndex", static_cast<void (D::*)()>(&D::FreshPointIndex))
        .Method("FreshPositions", &D::FreshPositions);
}

void RegisterMoregames(engine::TypeRegistry& reg) {
    using E = PromotMoregameTapButtonEvent;
    // Entered as a Record, with fields but no base and no methods. The type of calls is spelled
    // out in the Field call, where the other entries leave it to be deduced from the member
    // pointer.
    reg.Record<E>("PromotSystem.PromotMoregameTapButtonEvent")
        .Field<std::vector<engine::PersistentCall>>("calls", &E::calls);
    using B = PromotMoregameTapButton;
    reg.Type<B>("PromotSystem.PromotMoregameTapButton")
        .Base<engine::Behaviour>()
        .Field("onClickEvent", &B::onClickEvent)
        .Field("stateImage", &B::stateImage)
        .Field("onStateSprite", &B::onStateSprite)
        .Field("offStateSprite", &B::offStateSprite)
        .Field("stateLable", &B::stateLable)
        .Field("onStateLableColor", &B::onStateLableColor)
        .Field("offStateLableColor", &B::offStateLableColor)
        .Method("InvokeClickEvent", &B::InvokeClickEvent)
        .Method("SetButtonStateView", &B::SetButtonStateView);
    using T = PromotMoregamesTap;
    // A tap is a plain record like the click event above: it has no Behaviour base, and its
    // methods, if it gains some, would not be reachable by name until entered.
    reg.Record<T>("PromotSystem.PromotMoregamesTap")
        .Field("tapIndex", &T::tapIndex)
        .Field("disactiveInHide", &T::disactiveInHide)
        .Field("tapButton", &T::tapButton)
        .Field("tapWindow", &T::tapWindow)
        .Field("scrollList", &T::scrollList);
    using W = PromotMoregames;
    // InitTapWindows is cast to its form without arguments, the same way of picking one signature
    // as in the pager. OnTapClick and Close need no cast.
    reg.Type<W>("PromotSystem.PromotMoregames")
        .Base<engine::Behaviour>()
        .Field("destroyToClose", &W::destroyToClose)
        .Field("hideTweenType", &W::hideTweenType)
        .Field("showTweenType", &W::showTweenType)
        .Field("tweenDuration", &W::tweenDuration)
        .Field("leftSideHideTransform", &W::leftSideHideTransform)
        .Field("centerShowTransform", &W::centerShowTransform)
        .Field("rightSideHideTransform", &W::rightSideHideTransform)
        .Field("currentTap", &W::currentTap)
        .Field("taps", &W::taps)
        .Method("InitTapWindows", static_cast<void (W::*)()>(&W::InitTapWindows))
        .Method("OnTapClick", &W::OnTapClick)
        .Method("FinishWindowTweening", &W::FinishWindowTweening)
        .Method("Close", &W::Close)
        .Method("CaculateScrollContentSize", &W::CaculateScrollContentSize);
    using A = MoreGameAnimation;
    // This class sits directly in game, and its text name has no "PromotSystem." prefix. Start
    // copies timeDuration into timer, so a timer value set before Start does not last;
    // timeDuration is the one to set. Start and Update are not entered as methods, since they are
    // overrides of Behaviour's own.
    reg.Type<A>("MoreGameAnimation")
        .Base<engine::Behaviour>()
        .Field("hasObject", &A::hasObject)
        .Field("noObject", &A::noObject)
        .Field("yoAnimation", &A::yoAnimation)
        .Field("timeDuration", &A::timeDuration)
        .Field("timer", &A::timer)
        .Field("isPlaying", &A::isPlaying)
        .Method("EndPlayAnimation", &A::EndPlayAnimation);
}

}  // namespace

// The three helpers have internal linkage, so this call is the only way to reach them. A new
// helper has to be added here, or its types are never entered.
void RegisterPromotListTypes(engine::TypeRegistry& reg) {
    RegisterScrollList(reg);
    RegisterPager(reg);
    RegisterMoregames(reg);
}

}  // namespace game
