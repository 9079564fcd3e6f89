/*
 * Describes the tab components to the type registry, pairing a string name with a C++ member
 * pointer for each exposed field and method. Plain structs go in as records without a base, and
 * components go in as types with their base named. A struct that a component holds is registered
 * ahead of it: the tab element before the tabbed panel, and the push data before the button that
 * carries one. The compiler does not check the strings, so renaming a member means looking at its
 * string by hand.
 */
#include "ui/tabs/TabTypes.h"

#include "platform/core/TypeRegistry.h"
#include "ui/tabs/CompositieWidget.h"
#include "ui/tabs/ThreeStateButton.h"
#include "ui/tabs/WidgetButton.h"
#include "ui/tabs/WidgetConflictDetect.h"
#include "ui/tabs/WidgetPopAndCacheButton.h"

namespace game {

void RegisterUiTabTypes(engine::TypeRegistry& registry) {
    using namespace Tessaly::Widget;

    using B = ThreeStateButton;
    registry.Type<B>("ThreeStateButton")
        .Base<engine::Behaviour>()
        .Field("_button", &B::_button)
        .Field("redPoint", &B::redPoint)
        .Field("selectedObj", &B::selectedObj)
        .Field("choosed", &B::choosed)
        .Method("SetChoosed", &B::SetChoosed)
        .Method("SetResPoint", &B::SetResPoint)
        .Method("SetLight", &B::SetLight)
        .Method("VirtualFirstButtonClick", &B::VirtualFirstButtonClick)
        .Method("Reset", &B::Reset);

    using E = CompositieWidget::TabWidgetElement;
    registry.Record<E>("Tessaly.Widget.CompositieWidget.TabWidgetElement")
        .Field("id", &E::id)
        .Field("tabButton", &E::tabButton)
        .Field("tabWidget", &E::tabWidget);
    using C = CompositieWidget;
    // The four registered methods take no arguments. ChangeToWidget, ToggleTabWidget and
    // GetTabWidget need an id or a widget and have no Method line here.
    registry.Type<C>("Tessaly.Widget.CompositieWidget")
        .Base<Widget>()
        .Field("hasInited", &C::hasInited)
        .Field("currentElement", &C::currentElement)
        .Field("tabWidgets", &C::tabWidgets)
        .Field("autoUpdateWidgets", &C::autoUpdateWidgets)
        .Method("ChangeToTopAavaiableWidget", &C::ChangeToTopAavaiableWidget)
        .Method("CheckInitTabWidgets", &C::CheckInitTabWidgets)
        .Method("SortTabWidgets", &C::SortTabWidgets)
        .Method("UpdateWidget", &C::UpdateWidget);

    registry.Record<WidgetPushData>("Tessaly.Widget.WidgetPushData")
        .Field("compositieId", &WidgetPushData::compositieId)
        .Field("id", &WidgetPushData::id)
        .Field("isPlayHideTween", &WidgetPushData::isPlayHideTween)
        .Field("lastActive", &WidgetPushData::lastActive)
        .Field("lastInteractive", &WidgetPushData::lastInteractive)
        .Field("firstChild", &WidgetPushData::firstChild)
        .Field("isPlayShowTween", &WidgetPushData::isPlayShowTween);

    using W = WidgetButton;
    // The panel to open and its tween flags have no Field lines of their own: they sit inside
    // widgetData, whose record is registered just above.
    registry.Type<W>("WidgetButton")
        .Base<engine::Behaviour>()
        .Field("togglePushAndPopClick", &W::togglePushAndPopClick)
        .Field("actionDelayTime", &W::actionDelayTime)
        .Field("button", &W::button)
        .Field("widgetStateItem", &W::widgetStateItem)
        .Field("widgetData", &W::widgetData)
        .Method("OnButtonClickWithDelay", &W::OnButtonClickWithDelay)
        .Method("OnButtonClick", &W::OnButtonClick)
        .Method("OnPushClick", &W::OnPushClick)
        .Method("OnPopClick", &W::OnPopClick)
        .Method("Reset", &W::Reset);

    using D = WidgetConflictDetect;
    // SetState has two overloads, so its bare address would be ambiguous. The cast picks the one
    // without arguments, which applies the stored stateFlag; the bool version is not registered.
    registry.Type<D>("WidgetConflictDetect")
        .Base<engine::Behaviour>()
        .Field("stateFlag", &D::stateFlag)
        .Field("preStateFlag", &D::preStateFlag)
        .Field("setActiveItems", &D::setActiveItems)
        .Field("setInverseActiveItems", &D::setInverseActiveItems)
        .Field("scaleItems", &D::scaleItems)
        .Field("availableStateScale", &D::availableStateScale)
        .Field("unAvailableStateScale", &D::unAvailableStateScale)
        .Field("positionItems", &D::positionItems)
        .Field("availableStatePosition", &D::availableStatePosition)
        .Field("unAvailableStatePosition", &D::unAvailableStatePosition)
        .Field("requireTopWidget", &D::requireTopWidget)
        .Field("conflictWidgets", &D::conflictWidgets)
        .Method("CheckState", &D::CheckState)
        .Method("SetState", static_cast<void (D::*)()>(&D::SetState));

    using P = WidgetPopAndCacheButton;
    // cacheWidgets has no Field line: it is static, one list shared by all buttons of this class,
    // and not data of a single button.
    registry.Type<P>("WidgetPopAndCacheButton")
        .Base<engine::Behaviour>()
        .Field("button", &P::button)
        .Method("OnButtonClick", &P::OnButtonClick)
        .Method("Reset", &P::Reset);
}

}  // namespace game
