/*
 * Fills the type registry with the UI classes that content and by-name calls reach, tying strings
 * to member pointers. One entry point registers the engine's tween types and then runs three local
 * functions, for the named tween, the dialogs and the dropdown. The strings are the contract: a
 * renamed C++ member has to keep its old string here, odd spelling included, or bindings that use
 * it no longer match.
 */
#include "ui/dialogs/DialogTypes.h"

#include "platform/core/TypeRegistry.h"
#include "ui/UITweenFields.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/dialogs/FadeEffect.h"
#include "ui/dialogs/FillInfo.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/dropdown/DropDownItemElement.h"
#include "ui/named/TweenSaver.h"
#include "ui/named/UITween.h"

namespace game {

namespace {

void RegisterUITween(engine::TypeRegistry& reg) {
    using T = UITween;
    // Names and numbers are paired by hand, so the numbers have to follow the C++ enumerators; a
    // mismatch would make a name read as another type. The spelling uiRectTransfrom is part of the
    // registered name.
    reg.Enum<T::UITweenType>("UITween.UITweenType", {{"uiPosition", 0},
                                                     {"uiScale", 1},
                                                     {"uiRotate", 2},
                                                     {"uiRectTransfrom", 3},
                                                     {"uiColor", 4}});
    // The builder is held in a variable because two helpers add their fields to it before the
    // remaining fields and methods are chained on.
    auto tween = reg.Type<T>("UITween")
        .Base<engine::Behaviour>();
    RegisterTweenTimingFields(tween);
    RegisterTweenTargetFields(tween);
    tween.Field("rectTransform", &T::rectTransform)
        .Field("image", &T::image)
        .Method("Show", &T::Show)
        .Method("Hide", &T::Hide)
        .Method("SetShow", &T::SetShow)
        .Method("SetTarget", &T::SetTarget)
        .Method("SetHide", &T::SetHide)
        .Method("ShowAllThisName", &T::ShowAllThisName)
        .Method("HideAllThisName", &T::HideAllThisName)
        .Method("ShowUIByName", &T::ShowUIByName)
        .Method("HideUIByName", &T::HideUIByName)
        .Method("TweenOver", &T::TweenOver)
        .Method("ShowOverPlayNextTween", &T::ShowOverPlayNextTween)
        .Method("HideOverPlayNextTween", &T::HideOverPlayNextTween);
    reg.Type<TweenSaver>("TweenSaver").Base<engine::Behaviour>().Field("tween", &TweenSaver::tween);
}

void RegisterDialogs(engine::TypeRegistry& reg) {
    // Registers the fields that DoFade and DoChangeScene fill from code, plus the two starting
    // methods. The static members single and LastSceneName are left out, as they belong to the
    // class and not to one object.
    reg.Type<FadeEffect>("FadeEffect")
        .Base<engine::Behaviour>()
        .Field("fader", &FadeEffect::fader)
        .Field("mobj", &FadeEffect::mobj)
        .Field("mfun", &FadeEffect::mfun)
        .Field("ftime", &FadeEffect::ftime)
        .Field("keeptime", &FadeEffect::keeptime)
        .Field("SceneName", &FadeEffect::SceneName)
        .Method("StartFade", &FadeEffect::StartFade)
        .Method("StartFadeChangeScene", &FadeEffect::StartFadeChangeScene);

    // The ok, yes and no buttons each have a text field beside them; cancelButton has none.
    reg.Type<MessageBox>("MessageBox")
        .Base<engine::Behaviour>()
        .Field("okButton", &MessageBox::okButton)
        .Field("okButtonText", &MessageBox::okButtonText)
        .Field("yesButton", &MessageBox::yesButton)
        .Field("yesButtonText", &MessageBox::yesButtonText)
        .Field("noButton", &MessageBox::noButton)
        .Field("noButtonText", &MessageBox::noButtonText)
        .Field("cancelButton", &MessageBox::cancelButton)
        .Field("messageText", &MessageBox::messageText)
        .Field("rateText", &MessageBox::rateText)
        .Field("messageBoxRoot", &MessageBox::messageBoxRoot)
        .Field("starRoot", &MessageBox::starRoot)
        .Method("OnButtonClick", &MessageBox::OnButtonClick)
        .Method("CloseMessageBox", &MessageBox::CloseMessageBox);

    // messFunction and noFunction are method names, not bindings: OnYes sends the first to
    // messTarget and OnNo the second, and an empty name sends nothing. No method is registered for
    // the ok button alone.
    reg.Type<InfoWindowsCtrl>("InfoWindowsCtrl")
        .Base<engine::Behaviour>()
        .Field("info", &InfoWindowsCtrl::info)
        .Field("messTarget", &InfoWindowsCtrl::messTarget)
        .Field("messFunction", &InfoWindowsCtrl::messFunction)
        .Field("noFunction", &InfoWindowsCtrl::noFunction)
        .Field("ok", &InfoWindowsCtrl::ok)
        .Field("yes", &InfoWindowsCtrl::yes)
        .Field("no", &InfoWindowsCtrl::no)
        .Method("OnYes", &InfoWindowsCtrl::OnYes)
        .Method("OnNo", &InfoWindowsCtrl::OnNo);

    // OpenInfo reads no field, so it also works from a component outside the panel; CopyToBoard
    // does nothing unless contactText is set.
    reg.Type<FillInfo>("FillInfo")
        .Base<engine::Behaviour>()
        .Field("contactText", &FillInfo::contactText)
        .Method("OpenInfo", &FillInfo::OpenInfo)
        .Method("CopyToBoard", &FillInfo::CopyToBoard)
        .Method("ClosePanel", &FillInfo::ClosePanel);
}

void RegisterDropDown(engine::TypeRegistry& reg) {
    using E = DropDownItemElement;
    // The cast selects the Toggle that takes no arguments, since an overloaded name alone does not
    // settle on one member pointer. Init, ToggleFold and UpdateSizeInfo of DropDownItem are cast
    // for the same choice.
    reg.Type<E>("DropDownItemElement")
        .Base<engine::Behaviour>()
        .Field("checkImage", &E::checkImage)
        .Field("elementText", &E::elementText)
        .Field("_elementRect", &E::_elementRect)
        .Field("toggleEvent", &E::toggleEvent)
        .Field("_isOn", &E::_isOn)
        .Method("Toggle", static_cast<void (E::*)()>(&E::Toggle))
        .Method("ToggleEvent", &E::ToggleEvent)
        .Method("UpdateState", &E::UpdateState)
        .Method("SetToggleWithoutEvent", &E::SetToggleWithoutEvent);

    using D = DropDownItem;
    using V = D::ItemValueChangeEvent;
    // A plain record with no Base, unlike the components around it. The type of calls is written
    // out instead of deduced, so the list is registered as exactly a vector of PersistentCall.
    reg.Record<V>("DropDownItem.ItemValueChangeEvent")
        .Field<std::vector<engine::PersistentCall>>("calls", &V::calls);
    // The enum is declared outside DropDownItem in C++ but registered under its name with a dot,
    // like the event record above. Its numbers have to agree with the enumerators.
    reg.Enum<DropDownDirction>("DropDownItem.DropDownDirction", {{"Up", 0}, {"Down", 1}, {"Left", 2}, {"Right", 3}});
    // Members with a leading underscore are registered with it, as _menuRoot, _rootCanvas and
    // _value show, so the underscore is part of the name to look up.
    reg.Type<D>("DropDownItem")
        .Base<engine::Behaviour>()
        .Field("alignElementWithContent", &D::alignElementWithContent)
        .Field("AutoInit", &D::AutoInit)
        .Field("autoInitDelayTime", &D::autoInitDelayTime)
        .Field("foldFlag", &D::foldFlag)
        .Field("foldScale", &D::foldScale)
        .Field("unfoldScale", &D::unfoldScale)
        .Field("direction", &D::direction)
        .Field("foldArrowRotation", &D::foldArrowRotation)
        .Field("unfoldArrowRotation", &D::unfoldArrowRotation)
        .Field("foldArrowFlag", &D::foldArrowFlag)
        .Field("selectValue", &D::selectValue)
        .Field("itemPrefab", &D::itemPrefab)
        .Field("itemButtonRoot", &D::itemButtonRoot)
        .Field("menuBgMask", &D::menuBgMask)
        .Field("_menuRoot", &D::_menuRoot)
        .Field("offset", &D::offset)
        .Field("interval", &D::interval)
        .Field("itemList", &D::itemList)
        .Field("itemButtons", &D::itemButtons)
        .Field("ValueChangeEvent", &D::ValueChangeEvent)
        .Field("_rootCanvas", &D::_rootCanvas)
        .Field("oldSiblingIndex", &D::oldSiblingIndex)
        .Field("oldParent", &D::oldParent)
        .Field("_value", &D::_value)
        .Method("Init", static_cast<void (D::*)()>(&D::Init))
        .Method("ToggleFold", static_cast<void (D::*)()>(&D::ToggleFold))
        .Method("OnElementToggle", &D::OnElementToggle)
        .Method("UpdateSizeInfo", static_cast<void (D::*)()>(&D::UpdateSizeInfo))
        .Method("UpdateSelectText", &D::UpdateSelectText);
}

}  // namespace

// The engine's tween types go in ahead of UITween, whose timing and target fields come from the
// tween helpers.
void RegisterGameDialogTypes(engine::TypeRegistry& registry) {
    engine::RegisterTweenTypes(registry);
    RegisterUITween(registry);
    RegisterDialogs(registry);
    RegisterDropDown(registry);
}

}  // namespace game
