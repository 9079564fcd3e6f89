/*
 * Describes the game's UI tweens, widgets and scroll helpers to the engine's type registry,
 * pairing a string name with each enum value, field and method. RegisterGameUiTypes is the entry
 * point: it first makes sure the tween and runtime library types are present, then runs the four
 * local steps for enums, tween component, widgets and scrolling. All steps write to the registry
 * passed in and keep no state of their own. Members missing from these lists are not registered
 * here, so a new field or method needs its own entry.
 */
#include "ui/GameUiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/UITweenFields.h"
#include "platform/tween/Ease.h"
#include "platform/runtime/DataAsset.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/tween/TweenTypes.h"
#include "ui/UITween.h"
#include "ui/Widget.h"
#include "ui/WidgetDatabase.h"
#include "ui/WidgetManager.h"
#include "ui/WidgetName.h"
#include "ui/scroll/ScrollRectAdjust.h"
#include "ui/scroll/EmptyTouchAutoActionDeal.h"
#include "ui/scroll/ScrollPager.h"
#include "ui/scroll/ScrollableText.h"
#include "ui/scroll/ScrollbarAdjust.h"

namespace game {

namespace {

using namespace Tessaly::Widget;

// Enum entries pair a string with a literal number. The compiler does not compare those numbers
// with the C++ enum, so a value that is added or renumbered there has to be changed here by hand.
void RegisterEnums(engine::TypeRegistry& registry) {
    // The eight values run from 0 to 7 without a gap. Value 3, for example, is registered as
    // uiRectTransfrom, and the string is kept apart from the C++ identifier: renaming one does not
    // rename the other.
    registry.Enum<UITween::UITweenType>("Tessaly.Widget.UITween.UITweenType",
                                        {{"uiPosition", 0},
                                         {"uiScale", 1},
                                         {"uiRotate", 2},
                                         {"uiRectTransfrom", 3},
                                         {"uiColor", 4},
                                         {"CanvasGroupAlpha", 5},
                                         {"FillAmount", 6},
                                         {"uiColorGradient", 7}});
    // The numbers jump from 4 to 7: no name is registered for 5 or 6, and None is 7 rather than 0.
    // A zero-initialised value of this enum therefore reads as TopBar, not as None.
    registry.Enum<WidgetName>("Tessaly.Widget.WidgetName", {{"TopBar", 0},
                                                           {"ShopPanle", 1},
                                                           {"SettingPanel", 2},
                                                           {"DailyPanel", 3},
                                                           {"LevelPanel", 4},
                                                           {"None", 7}});
}

// Registers the tween component in pieces: the type with its base, two groups of fields added by
// shared helpers, and the component's remaining fields and methods.
void RegisterUITween(engine::TypeRegistry& registry) {
    using T = UITween;
    // The builder is held in a variable because the chain is interrupted: the two helpers need it
    // as an argument between the direct Field calls.
    auto tween = registry.Type<T>("Tessaly.Widget.UITween")
        .Base<engine::Behaviour>();
    RegisterTweenTimingFields(tween);
    // Placed between the helpers, this field is registered after the timing group and before the
    // target group. Moving it changes the registration order.
    tween.Field("isHideFromTarget", &T::isHideFromTarget);
    RegisterTweenTargetFields(tween);
    // The fields come first, then the methods. The four Update methods at the end are cast to the
    // form without parameters, because a plain pointer to an overloaded member does not tell the
    // compiler which overload is meant. Another overload would need an entry with its own cast.
    tween.Field("startAlpha", &T::startAlpha)
        .Field("showTargetAlpha", &T::showTargetAlpha)
        .Field("hideAlpha", &T::hideAlpha)
        .Field("startFillAmont", &T::startFillAmont)
        .Field("showTargetFillAmont", &T::showTargetFillAmont)
        .Field("hideFillAmont", &T::hideFillAmont)
        .Field("colorGradient", &T::colorGradient)
        .Field("currentGradient", &T::currentGradient)
        .Field("showStartColorGradient", &T::showStartColorGradient)
        .Field("showTargetColorGradient", &T::showTargetColorGradient)
        .Field("hideColorGradient", &T::hideColorGradient)
        .Field("hideActive", &T::hideActive)
        .Field("showActive", &T::showActive)
        .Field("rootTarget", &T::rootTarget)
        .Field("m_handler", &T::m_handler)
        .Field("TweenStartEvent", &T::TweenStartEvent)
        .Field("TweenOverEvent", &T::TweenOverEvent)
        .Method("Show", &T::Show)
        .Method("Hide", &T::Hide)
        .Method("SetShow", &T::SetShow)
        .Method("SetTarget", &T::SetTarget)
        .Method("SetHide", &T::SetHide)
        .Method("ShowAllThisName", &T::ShowAllThisName)
        .Method("HideAllThisName", &T::HideAllThisName)
        .Method("ShowUIByName", &T::ShowUIByName)
        .Method("HideUIByName", &T::HideUIByName)
        .Method("SetUIShowByName", &T::SetUIShowByName)
        .Method("SetUITargetByName", &T::SetUITargetByName)
        .Method("SetUIHideByName", &T::SetUIHideByName)
        .Method("TweenOver", &T::TweenOver)
        .Method("RaiseTweenStartEvent", &T::RaiseTweenStartEvent)
        .Method("RaiseTweenOverEvent", &T::RaiseTweenOverEvent)
        .Method("ShowOverPlayNextTween", &T::ShowOverPlayNextTween)
        .Method("HideOverPlayNextTween", &T::HideOverPlayNextTween)
        .Method("CheckAndAddCanvasGroup", &T::CheckAndAddCanvasGroup)
        .Method("UpdateCurrentGradientColorValue", static_cast<void (T::*)()>(&T::UpdateCurrentGradientColorValue))
        .Method("UpdateShowStartValue", static_cast<void (T::*)()>(&T::UpdateShowStartValue))
        .Method("UpdateTargetValue", static_cast<void (T::*)()>(&T::UpdateTargetValue))
        .Method("UpdateHideValue", static_cast<void (T::*)()>(&T::UpdateHideValue));
}

// Goes from data to behaviour: the widget record, the database asset, the widget component and
// last the manager. The strings carry the namespace as a dotted prefix, which the scroll types
// further down do not have.
void RegisterWidgets(engine::TypeRegistry& registry) {
    // Registered through Record and without a base, unlike the types that follow: it is plain
    // data, neither a component nor an asset.
    registry.Record<WidgetData>("Tessaly.Widget.WidgetData")
        .Field("Id", &WidgetData::Id)
        .Field("perfabPath", &WidgetData::perfabPath)
        .Field("PoolOnLoad", &WidgetData::PoolOnLoad)
        .Field("dialogWidget", &WidgetData::dialogWidget);
    // Its base is the engine's data asset type, which is why the runtime types have to be in the
    // registry before this step runs.
    registry.Type<WidgetDatabase>("Tessaly.Widget.WidgetDatabase")
        .Base<engine::DataAsset>()
        .Field("database", &WidgetDatabase::database);

    // Settings and running state are registered alike; isHiding, for instance, stands next to
    // m_id. The member pointers must be accessible from this function, so making one of these
    // members private would stop the build here.
    registry.Type<Widget>("Tessaly.Widget.Widget")
        .Base<engine::Behaviour>()
        .Field("m_id", &Widget::m_id)
        .Field("m_isActive", &Widget::m_isActive)
        .Field("m_isPool", &Widget::m_isPool)
        .Field("m_isDialog", &Widget::m_isDialog)
        .Field("m_tween", &Widget::m_tween)
        .Field("uiTweenList", &Widget::uiTweenList)
        .Field("m_canvasGroup", &Widget::m_canvasGroup)
        .Field("OnShow", &Widget::OnShow)
        .Field("OnHide", &Widget::OnHide)
        .Field("isHiding", &Widget::isHiding)
        .Method("Show", &Widget::Show)
        .Method("Hide", &Widget::Hide)
        .Method("SetShow", &Widget::SetShow)
        .Method("SetHide", &Widget::SetHide)
        .Method("Init", &Widget::Init)
        .Method("UpdateWidget", &Widget::UpdateWidget)
        .Method("DestroyWidget", &Widget::DestroyWidget);

    using M = WidgetManager;
    // Pop is registered in the form that takes a bool, chosen by the cast. Any other overload of
    // Pop stays out of the registry, as it would need an entry of its own.
    registry.Type<M>("Tessaly.Widget.WidgetManager")
        .Base<engine::Behaviour>()
        .Field("debugLog", &M::debugLog)
        .Field("m_parent", &M::m_parent)
        .Field("additionParent", &M::additionParent)
        .Field("m_stack", &M::m_stack)
        .Field("m_pooledWidgets", &M::m_pooledWidgets)
        .Field("_UITween", &M::_UITween)
        .Field("m_database", &M::m_database)
        .Method("Pop", static_cast<void (M::*)(bool)>(&M::Pop))
        .Method("HideLastOne", &M::HideLastOne)
        .Method("PopAllWidgets", &M::PopAllWidgets)
        .Method("PushLastOne", &M::PushLastOne)
        .Method("UnWindStack", &M::UnWindStack)
        .Method("ClearNullItems", &M::ClearNullItems);
}

// Registers the scroll helpers, whose strings are bare class names without a namespace prefix.
// Each class gets a short local alias where its member list is long.
void RegisterScroll(engine::TypeRegistry& registry) {
    using S = ScrollRectAdjust;
    // Next to the configured values this list holds measured and counted ones, such as contentSize
    // and currentOutRangeRangeTime, so a reader of the registry sees the component's current state
    // as well as its setup.
    registry.Type<S>("ScrollRectAdjust")
        .Base<engine::Behaviour>()
        .Field("scrollRect", &S::scrollRect)
        .Field("scrollRectRectTransform", &S::scrollRectRectTransform)
        .Field("contentRectTransform", &S::contentRectTransform)
        .Field("hasSendEvent", &S::hasSendEvent)
        .Field("requestMoreContensEvent", &S::requestMoreContensEvent)
        .Field("inOutRangeState", &S::inOutRangeState)
        .Field("minOutRangeDuration", &S::minOutRangeDuration)
        .Field("currentOutRangeRangeTime", &S::currentOutRangeRangeTime)
        .Field("minOutRangeOffset", &S::minOutRangeOffset)
        .Field("scrollRectSize", &S::scrollRectSize)
        .Field("contentSize", &S::contentSize)
        .Field("contentSizeOffset", &S::contentSizeOffset)
        .Field("contentHorizontalPositionRange", &S::contentHorizontalPositionRange)
        .Field("contentVerticalPositionRange", &S::contentVerticalPositionRange)
        .Field("currentContentPosition", &S::currentContentPosition)
        .Field("anchorPositionOffset", &S::anchorPositionOffset)
        .Field("pivotPositionOffset", &S::pivotPositionOffset)
        .Field("autoHideFadeTime", &S::autoHideFadeTime)
        .Field("autoHideScrollInterval", &S::autoHideScrollInterval)
        .Field("autoHideScrollIntervalTimeLeft", &S::autoHideScrollIntervalTimeLeft)
        .Field("autoHideScrollbarCanvasGroup", &S::autoHideScrollbarCanvasGroup)
        .Method("InvokeRequestMoreContensEvent", &S::InvokeRequestMoreContensEvent)
        .Method("ResetAutoHideTimeLeft", &S::ResetAutoHideTimeLeft)
        .Method("GetItems", &S::GetItems);
    using L = ScrollableText;
    // Append is registered in the form that takes one string; the cast selects it, as a bare
    // member pointer would be ambiguous among overloads. ClearMessage needs no cast.
    registry.Type<L>("ScrollableText")
        .Base<engine::Behaviour>()
        .Field("messages", &L::messages)
        .Field("nowMessage", &L::nowMessage)
        .Field("pageCount", &L::pageCount)
        .Field("textCompoment", &L::textCompoment)
        .Field("heightLineCountLimit", &L::heightLineCountLimit)
        .Field("widthCharLimit", &L::widthCharLimit)
        .Field("fontSizeScale", &L::fontSizeScale)
        .Field("rectSize", &L::rectSize)
        .Field("scrollbar", &L::scrollbar)
        .Field("colorFormat", &L::colorFormat)
        .Method("Append", static_cast<void (L::*)(const std::string&)>(&L::Append))
        .Method("ClearMessage", &L::ClearMessage);
    using B = ScrollbarAdjust;
    // The string and the member pointer in each entry are independent: the compiler rejects a
    // wrong member but accepts any string, so a mistyped name would show up only when something
    // looks it up.
    registry.Type<B>("ScrollbarAdjust")
        .Base<engine::Behaviour>()
        .Field("scrollbar", &B::scrollbar)
        .Field("scrollRect", &B::scrollRect)
        .Field("scrollBarRect", &B::scrollBarRect)
        .Field("handle", &B::handle)
        .Field("targetCloneHandle", &B::targetCloneHandle)
        .Field("targetAnchorPosition", &B::targetAnchorPosition)
        .Field("expandArea", &B::expandArea)
        .Field("expandScrollBarAreaValue", &B::expandScrollBarAreaValue)
        .Field("drag", &B::drag)
        .Method("ClampHandle", &B::ClampHandle)
        .Method("UpDateScrollRect", &B::UpDateScrollRect);

    // Registered with its name and base alone. The type can be found in the registry, but none of
    // its own fields or methods are listed here.
    registry.Type<ScrollPager>("ScrollPager").Base<engine::Behaviour>();
    using E = EmptyTouchAutoActionDeal;
    // The enum is nested in the component, and the dotted string mirrors that nesting. It is
    // registered ahead of the component, so it is already present when the fields below are added.
    registry.Enum<E::LoopType>("EmptyTouchAutoActionDeal.LoopType", {{"Restart", 0}, {"Yoyo", 1}});
    // This enum belongs to the engine, so other code may have registered it already. The lookup
    // avoids a second registration, while the game's own enums are added without such a check.
    if (!registry.EnumOf<engine::RectTransform::Axis>())
        registry.Enum<engine::RectTransform::Axis>("RectTransform.Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    // The time-left fields are running countdowns, registered beside the delays and intervals.
    // FreshTestInfo and the testInfo field are registered in the same way as the rest.
    registry.Type<E>("EmptyTouchAutoActionDeal")
        .Base<engine::Behaviour>()
        .Field("testInfo", &E::testInfo)
        .Field("ignoreTimeScale", &E::ignoreTimeScale)
        .Field("detectTouchDelay", &E::detectTouchDelay)
        .Field("detectTouchDelayLeft", &E::detectTouchDelayLeft)
        .Field("actionIntervalAfterPointUp", &E::actionIntervalAfterPointUp)
        .Field("actionIntervalAfterPreAction", &E::actionIntervalAfterPreAction)
        .Field("nextActionTimeLeft", &E::nextActionTimeLeft)
        .Field("addtionActionAfterAutoAction", &E::addtionActionAfterAutoAction)
        .Field("moveDirection", &E::moveDirection)
        .Field("moveLoopType", &E::moveLoopType)
        .Field("pageSelect", &E::pageSelect)
        .Field("scrollRect", &E::scrollRect)
        .Field("elementOffset", &E::elementOffset)
        .Field("scrollContentTweenDuration", &E::scrollContentTweenDuration)
        .Field("alwayCaculatePositionRange", &E::alwayCaculatePositionRange)
        .Field("scrollAxis", &E::scrollAxis)
        .Field("contentPositionRange", &E::contentPositionRange)
        .Method("CheckTimeValues", &E::CheckTimeValues)
        .Method("TriggerAutoAction", &E::TriggerAutoAction)
        .Method("CaculateScrollRectContentPositionRange", &E::CaculateScrollRectContentPositionRange)
        .Method("CheckPageSelectOrScrollItemInfo", &E::CheckPageSelectOrScrollItemInfo)
        .Method("FreshTestInfo", &E::FreshTestInfo);
}

}  // namespace

// The library types are added only when absent, so callers may have registered them before. The
// four steps at the end have no such check: a second call with the same registry runs them all
// again.
void RegisterGameUiTypes(engine::TypeRegistry& registry) {
    // The tween settings are fields of the tween component and the database is a data asset,
    // so those libraries' types come first.
    if (!registry.EnumOf<engine::Ease>()) engine::RegisterTweenTypes(registry);
    // One type speaks for its whole library: if DataAsset is found, the runtime types count as
    // registered. The check on Ease does the same for the tween types.
    if (!registry.Of<engine::DataAsset>()) engine::RegisterRuntimeTypes(registry);
    // The enums go first, so that UITweenType and WidgetName are in the registry before the tween
    // and widget types add their members.
    RegisterEnums(registry);
    RegisterUITween(registry);
    RegisterWidgets(registry);
    RegisterScroll(registry);
}

}  // namespace game
