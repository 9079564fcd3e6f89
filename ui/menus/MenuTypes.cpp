/*
 * Enters the menu, control and effect classes into the engine's type registry under string names.
 * RegisterMenuTypes is the way in and calls three private functions, one per group, which build
 * chained entries of base class, fields and methods from member pointers. The strings are plain
 * text that the compiler does not check against the members, so renaming a member leaves its
 * registered name as it was. The last step hands BGMStayCtrl a callback that plays a tween by
 * name.
 */
#include "ui/menus/MenuTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/sound/BGMStayCtrl.h"
#include "ui/controls/AnchorLocalPosition.h"
#include "ui/controls/ButtonWithTwoState.h"
#include "ui/controls/ONOFF.h"
#include "ui/controls/PagePoint1.h"
#include "ui/controls/PageSelect.h"
#include "ui/controls/RectTransformInfoViewer.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/controls/intImageItem.h"
#include "ui/effects/AnchorPositionAnimation.h"
#include "ui/effects/ButtonScaleTween.h"
#include "ui/effects/ChangeText.h"
#include "ui/effects/ChangeTips.h"
#include "ui/effects/ColorAniamtion.h"
#include "ui/effects/FrameImageAnimation.h"
#include "ui/effects/RotationAnimation.h"
#include "ui/effects/ScaleAnimation.h"
#include "ui/effects/TextAnimation.h"
#include "ui/effects/UITBtnTrigger.h"
#include "ui/effects/UITweenList.h"
#include "ui/effects/UiAnimation.h"
#include "ui/menus/CloseShop.h"
#include "ui/menus/Cover.h"
#include "ui/menus/DelayShowTip.h"
#include "ui/menus/HelpCtrl.h"
#include "ui/menus/LoadingAnimate.h"
#include "ui/menus/MessageBoxDemo.h"
#include "ui/menus/SettingBtn.h"
#include "ui/menus/SettingPanel.h"
#include "ui/menus/SettingPanelW.h"
#include "ui/menus/ShopBtn.h"
#include "ui/menus/ShopPanel.h"
#include "ui/menus/ShopW.h"
#include "ui/menus/Tip.h"
#include "ui/menus/TopBarW.h"
#include "ui/named/UITween.h"

namespace game {

namespace {

using namespace Tessaly::Widget;

// Covers the small controls. Components go in through Type with engine::Behaviour as their base,
// while RectValueInfo and intImageItem go in through Record and are given no base.
void RegisterControls(engine::TypeRegistry& registry) {
    registry.Type<TwoStateButton>("TwoStateButton")
        .Base<engine::Behaviour>()
        .Field("buttonName", &TwoStateButton::buttonName)
        .Field("icons", &TwoStateButton::icons)
        .Method("ChangeToNormal", &TwoStateButton::ChangeToNormal)
        .Method("ChangeToSelect", &TwoStateButton::ChangeToSelect)
        .Method("ChangeTo", &TwoStateButton::ChangeTo);
    registry.Type<ButtonWithTwoState>("ButtonWithTwoState")
        .Base<engine::Behaviour>()
        .Field("iconOn", &ButtonWithTwoState::iconOn)
        .Field("iconOff", &ButtonWithTwoState::iconOff)
        .Method("ChangeToOn", &ButtonWithTwoState::ChangeToOn)
        .Method("ChangeToOff", &ButtonWithTwoState::ChangeToOff);
    registry.Type<ONOFF>("ONOFF").Base<engine::Behaviour>().Field("on", &ONOFF::on).Field("off", &ONOFF::off);
    registry.Type<PageSelect>("PageSelect")
        .Base<engine::Behaviour>()
        .Field("nowPage", &PageSelect::nowPage)
        .Field("maxPage", &PageSelect::maxPage);
    // The spellings freashPositionInRuntime and Creat match the members; a tidied string would be
    // a different name to whatever looks it up.
    registry.Type<PagePoint1>("PagePoint1")
        .Base<engine::Behaviour>()
        .Field("choosePoint", &PagePoint1::choosePoint)
        .Field("noChoosePoint", &PagePoint1::noChoosePoint)
        .Field("points", &PagePoint1::points)
        .Field("xDistance", &PagePoint1::xDistance)
        .Field("yDistance", &PagePoint1::yDistance)
        .Field("positionOffset", &PagePoint1::positionOffset)
        .Field("selector", &PagePoint1::selector)
        .Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime)
        .Method("Creat", &PagePoint1::Creat);

    using Info = RectTransformInfoViewer::RectValueInfo;
    // A nested struct: its registered name joins the outer class and the struct with a dot, where
    // C++ writes two colons.
    registry.Record<Info>("RectTransformInfoViewer.RectValueInfo")
        .Field("anchoredPosition", &Info::anchoredPosition)
        .Field("anchoredPosition3D", &Info::anchoredPosition3D)
        .Field("anchorMax", &Info::anchorMax)
        .Field("anchorMin", &Info::anchorMin)
        .Field("offsetMax", &Info::offsetMax)
        .Field("offsetMin", &Info::offsetMin)
        .Field("pivot", &Info::pivot)
        .Field("rect", &Info::rect)
        .Field("rectSize", &Info::rectSize)
        .Field("sizeDelta", &Info::sizeDelta)
        .Field("inParentAnchor", &Info::inParentAnchor);
    using R = RectTransformInfoViewer;
    registry.Type<R>("RectTransformInfoViewer")
        .Base<engine::Behaviour>()
        .Field("targetRect", &R::targetRect)
        .Field("valueInfo", &R::valueInfo)
        .Method("SetVerticalToParentAnchor", &R::SetVerticalToParentAnchor)
        .Method("SetHorizontalToParentAnchor", &R::SetHorizontalToParentAnchor)
        .Method("SetAllAnchorToParentAnchor", &R::SetAllAnchorToParentAnchor);
    registry.Type<AnchorLocalPosition>("AnchorLocalPosition")
        .Base<engine::Behaviour>()
        .Field("anchorValue", &AnchorLocalPosition::anchorValue)
        .Field("targetPosition", &AnchorLocalPosition::targetPosition)
        .Method("SetToAnchorPositionWithoutChangeChildren",
                &AnchorLocalPosition::SetToAnchorPositionWithoutChangeChildren)
        .Method("SetToTargetPositionWithoutChangeChildren",
                &AnchorLocalPosition::SetToTargetPositionWithoutChangeChildren);
    // Entered under its C++ name, small first letter included, with two fields and no methods.
    registry.Record<intImageItem>("intImageItem")
        .Field("placeImage", &intImageItem::placeImage)
        .Field("nums", &intImageItem::nums);
}

// Adds the eight fields and two methods that the five looping animations have in common, so each
// of them calls this once and then adds just what is its own. T must have members with all ten
// names; a class that lacks one fails to compile here rather than at run time.
template <class T>
void LoopingFields(engine::TypeBuilder<T>& type) {
    // For a member inherited from a base, &T::delay is typed as a pointer into that base; the cast
    // turns it into a pointer into T, the class this builder describes. decltype supplies the
    // member's type, so the line holds whatever type a class gives it. On StartTween and EndTween
    // the cast also picks the overload with no arguments and no result.
    type.Field("delay", static_cast<decltype(T::delay) T::*>(&T::delay))
        .Field("duration", static_cast<decltype(T::duration) T::*>(&T::duration))
        .Field("easeType", static_cast<decltype(T::easeType) T::*>(&T::easeType))
        .Field("loopCount", static_cast<decltype(T::loopCount) T::*>(&T::loopCount))
        .Field("loopType", static_cast<decltype(T::loopType) T::*>(&T::loopType))
        .Field("item", &T::item)
        .Field("startValue", &T::startValue)
        .Field("endValue", &T::endValue)
        .Method("StartTween", static_cast<void (T::*)()>(&T::StartTween))
        .Method("EndTween", static_cast<void (T::*)()>(&T::EndTween));
}

// Covers the tween list, its button trigger, the looping animations and the frame, text and tip
// changers. The looping ones need a named builder, because LoopingFields takes it by non-const
// reference; the others are finished in a single chain.
void RegisterEffects(engine::TypeRegistry& registry) {
    using E = UITweenList::TweenElement;
    // The dotted prefix is part of the registered name. Here it spells out the outer scopes,
    // whereas classes further down, such as ScaleAnimation, are entered under a bare name.
    registry.Record<E>("Tessaly.Widget.UITweenList.TweenElement")
        .Field("delayTime", &E::delayTime)
        .Field("items", &E::items);
    using L = UITweenList;
    // The casts on ShowTweens and HideTweens fix the choice to the form taking one float, so other
    // overloads of those names cannot make the entry ambiguous.
    registry.Type<L>("Tessaly.Widget.UITweenList")
        .Base<engine::Behaviour>()
        .Field("isAutoPlay", &L::isAutoPlay)
        .Field("ignoreInactiveItemDelay", &L::ignoreInactiveItemDelay)
        .Field("ignoreTimeScale", &L::ignoreTimeScale)
        .Field("showInterval", &L::showInterval)
        .Field("hideInterval", &L::hideInterval)
        .Field("hideElemntWithReverOrder", &L::hideElemntWithReverOrder)
        .Field("elementList", &L::elementList)
        .Field("elementHideList", &L::elementHideList)
        .Method("StartShowTweens", &L::StartShowTweens)
        .Method("StartHideTweens", &L::StartHideTweens)
        .Method("ShowTweens", static_cast<void (L::*)(float)>(&L::ShowTweens))
        .Method("HideTweens", static_cast<void (L::*)(float)>(&L::HideTweens))
        .Method("SetTweensInitShow", &L::SetTweensInitShow)
        .Method("SetTweenInitHide", &L::SetTweenInitHide);

    // Names and numbers are written out by hand, so a new enumerator in UITweenButtonEventType
    // needs a pair here too, and renumbering has to be done in both places.
    registry.Enum<UITweenButtonEventType>("Tessaly.Widget.UITweenButtonEventType",
                                          {{"OnClick", 0}, {"OnUp", 1}, {"OnDown", 2}});
    registry.Type<UITBtnTrigger>("Tessaly.Widget.UITBtnTrigger")
        .Base<engine::Behaviour>()
        .Field("type", &UITBtnTrigger::type)
        .Field("useShow", &UITBtnTrigger::useShow)
        .Field("ids", &UITBtnTrigger::ids);

    auto scale = registry.Type<ScaleAnimation>("ScaleAnimation").Base<engine::Behaviour>();
    // T is deduced from the builder, so passing scale registers the members of ScaleAnimation.
    // This class and AnchorPositionAnimation add nothing beyond the shared set.
    LoopingFields(scale);
    auto rotation = registry.Type<RotationAnimation>("RotationAnimation").Base<engine::Behaviour>();
    LoopingFields(rotation);
    // LoopingFields returns nothing to chain on, so a class's own fields follow in a separate
    // statement.
    rotation.Field("rotateMode", &RotationAnimation::rotateMode);
    auto anchor = registry.Type<AnchorPositionAnimation>("AnchorPositionAnimation").Base<engine::Behaviour>();
    LoopingFields(anchor);
    auto text = registry.Type<TextAnimation>("TextAnimation").Base<engine::Behaviour>();
    LoopingFields(text);
    text.Field("tipInfo", &TextAnimation::tipInfo).Field("currentLength", &TextAnimation::currentLength);
    auto color = registry.Type<ColorAniamtion>("ColorAniamtion").Base<engine::Behaviour>();
    LoopingFields(color);
    color.Field("colorGradient", &ColorAniamtion::colorGradient).Field("currentValue", &ColorAniamtion::currentValue);

    // Registers tweenTime and ease where the looping set has duration and easeType, so its fields
    // are spelled out instead of going through LoopingFields.
    registry.Type<ButtonScaleTween>("ButtonScaleTween")
        .Base<engine::Behaviour>()
        .Field("scaleTarget", &ButtonScaleTween::scaleTarget)
        .Field("tweenTime", &ButtonScaleTween::tweenTime)
        .Field("ease", &ButtonScaleTween::ease)
        .Field("oldScale", &ButtonScaleTween::oldScale);

    using U = UiAnimation;
    // Both loop and _loop are entered, as two separate fields; the underscore is part of the name.
    // PlayOnce is cast to its form without arguments, and aotoPlay and Puase keep the members'
    // spelling.
    registry.Type<U>("UiAnimation")
        .Base<engine::Behaviour>()
        .Field("movieName", &U::movieName)
        .Field("lSprites", &U::lSprites)
        .Field("fSep", &U::fSep)
        .Field("aotoPlay", &U::aotoPlay)
        .Field("loop", &U::loop)
        .Field("_loop", &U::_loop)
        .Field("doPlay", &U::doPlay)
        .Field("hideWhenStop", &U::hideWhenStop)
        .Field("shower", &U::shower)
        .Field("curFrame", &U::curFrame)
        .Field("fDelta", &U::fDelta)
        .Method("StartPlay", &U::StartPlay)
        .Method("PlayOnce", static_cast<void (U::*)()>(&U::PlayOnce))
        .Method("StopPlay", &U::StopPlay)
        .Method("Puase", &U::Puase)
        .Method("Play", &U::Play)
        .Method("SortSprite", &U::SortSprite);
    using F = FrameImageAnimation;
    registry.Type<F>("FrameImageAnimation")
        .Base<engine::Behaviour>()
        .Field("ignoreTimeScale", &F::ignoreTimeScale)
        .Field("frameInterval", &F::frameInterval)
        .Field("nextLeftTime", &F::nextLeftTime)
        .Field("currentStateIndex", &F::currentStateIndex)
        .Field("framesParent", &F::framesParent)
        .Field("frames", &F::frames)
        .Method("NextFrameState", &F::NextFrameState)
        .Method("SetFrameIndex", &F::SetFrameIndex)
        .Method("GetFrames", &F::GetFrames);
    // Overlaps with ChangeTips below in nowIndex, changetime and Change, but each class has its
    // own entry, so a change to one of these names has to be considered twice.
    registry.Type<ChangeText>("ChangeText")
        .Base<engine::Behaviour>()
        .Field("strs", &ChangeText::strs)
        .Field("nowIndex", &ChangeText::nowIndex)
        .Field("changetime", &ChangeText::changetime)
        .Method("Change", &ChangeText::Change);
    registry.Type<ChangeTips>("ChangeTips")
        .Base<engine::Behaviour>()
        .Field("nowIndex", &ChangeTips::nowIndex)
        .Field("changetime", &ChangeTips::changetime)
        .Field("tipsImage", &ChangeTips::tipsImage)
        .Field("tipsSprite", &ChangeTips::tipsSprite)
        .Method("Change", &ChangeTips::Change);
}

// Covers the screens themselves. Classes derived from Widget name it as their base, found through
// the using directive above; the rest name engine::Behaviour. The base given here repeats the one
// in the class's header, so a change of parent has to be made in both.
void RegisterMenus(engine::TypeRegistry& registry) {
    auto top = registry.Type<TopBarW>("TopBarW").Base<Widget>();
    // ChangeAllToOff is also the notification name that TopBarW observes and ShopBtn posts, so the
    // spellings should be kept alike.
    top.Field("dailyButton", &TopBarW::dailyButton)
        .Field("settingButton", &TopBarW::settingButton)
        .Method("ChangeAllToOff", &TopBarW::ChangeAllToOff)
        .Method("DailyClick", &TopBarW::DailyClick)
        .Method("settingClick", &TopBarW::settingClick)
        .Method("OnShopClick", &TopBarW::OnShopClick)
        .Method("OnSettingClick", &TopBarW::OnSettingClick);
    registry.Type<SettingBtn>("SettingBtn").Base<engine::Behaviour>().Method("settingClick", &SettingBtn::settingClick);
    registry.Type<ShopBtn>("ShopBtn").Base<engine::Behaviour>().Method("shopClick", &ShopBtn::shopClick);
    registry.Type<CloseShop>("CloseShop").Base<engine::Behaviour>().Method("closeShop", &CloseShop::closeShop);
    auto setting = registry.Type<SettingPanel>("SettingPanel").Base<Widget>();
    setting.Field("isOpen", &SettingPanel::isOpen);
    // A different class from SettingPanel, with an entry of its own. TopBarW::OnSettingClick casts
    // to this one and logs an error when it gets anything else.
    auto settingW = registry.Type<SettingPanelW>("SettingPanelW").Base<Widget>();
    // DoChange is the string SettingPanelW::SetColor passes to Invoke, so a rename has to cover
    // that call as well.
    settingW.Field("colorImage", &SettingPanelW::colorImage)
        .Method("SetColor", &SettingPanelW::SetColor)
        .Method("DoChange", &SettingPanelW::DoChange);
    auto shop = registry.Type<ShopPanel>("ShopPanel").Base<Widget>();
    shop.Method("showAdshop", &ShopPanel::showAdshop).Method("hideAdShop", &ShopPanel::hideAdShop);
    // Declares no fields to list, so its entry carries the name and the base alone.
    registry.Type<ShopW>("ShopW").Base<Widget>();

    // The drawer's flag isSettingOpen is private to Cover, so no member pointer to it can be
    // formed here; it stays out of the entry and begins as false.
    registry.Type<Cover>("Cover")
        .Base<engine::Behaviour>()
        .Field("music", &Cover::music)
        .Field("sound", &Cover::sound)
        .Method("OnSound", &Cover::OnSound)
        .Method("OnMusic", &Cover::OnMusic)
        .Method("OnSetting", &Cover::OnSetting)
        .Method("OnCloseSetting", &Cover::OnCloseSetting)
        .Method("OnHelp", &Cover::OnHelp)
        .Method("OnPlayer", &Cover::OnPlayer);
    registry.Type<HelpCtrl>("HelpCtrl")
        .Base<engine::Behaviour>()
        .Method("OnBack", &HelpCtrl::OnBack)
        .Method("OnPlay", &HelpCtrl::OnPlay);
    // This is the public flag readOver; the private method ReadOver, which sets it, differs only
    // in case and is not entered.
    registry.Type<Tip>("Tip").Base<engine::Behaviour>().Field("readOver", &Tip::readOver);
    // ShowTip is the string DelayShowTip::Start passes to Invoke, so the two have to be renamed
    // together. holdsPause_ is private and stays out of the entry.
    registry.Type<DelayShowTip>("DelayShowTip")
        .Base<engine::Behaviour>()
        .Field("readOver", &DelayShowTip::readOver)
        .Field("delayTime", &DelayShowTip::delayTime)
        .Field("tip", &DelayShowTip::tip)
        .Method("MissionComplete", &DelayShowTip::MissionComplete)
        .Method("ShowTip", &DelayShowTip::ShowTip);
    registry.Type<MessageBoxDemo>("MessageBoxDemo")
        .Base<engine::Behaviour>()
        .Method("ShowOkTip", &MessageBoxDemo::ShowOkTip)
        .Method("ShowYesNo", &MessageBoxDemo::ShowYesNo)
        .Method("ShowOption", &MessageBoxDemo::ShowOption)
        .Method("ShowMessage", &MessageBoxDemo::ShowMessage);
    registry.Type<LoadingAnimate>("LoadingAnimate")
        .Base<engine::Behaviour>()
        .Field("loading", &LoadingAnimate::loading)
        .Field("car", &LoadingAnimate::car);
}

}  // namespace

// Call this before anything looks these types up by name, since this call is what enters them in
// the given registry.
void RegisterMenuTypes(engine::TypeRegistry& registry) {
    RegisterControls(registry);
    RegisterEffects(registry);
    RegisterMenus(registry);
    // UITween::ShowTween has a second overload taking a list, so its bare name would not say which
    // one is meant; the lambda settles on the form that searches by name. It captures nothing and
    // therefore depends on no object's lifetime. Assigning showTween again elsewhere would replace
    // it.
    BGMStayCtrl::showTween = [](const std::string& name) { game::UITween::ShowTween(name); };
}

}  // namespace game
