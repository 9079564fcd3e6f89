/*
 * Fills a type registry with the UI components, their enums and the members that can be reached by
 * name. An enum goes in as pairs of name and number, a type as a chain of its base, its fields
 * and, for three of them, a method. Enums stand ahead of the component they belong to, and a base
 * registered here stands ahead of the types derived from it. Fields are given as pointers to
 * members, so no component object is needed. The strings are separate from the C++ names: renaming
 * a member leaves its registered name unchanged.
 */
#include "platform/ui/UiTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEventTrigger.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine {

// One body, so that the classes can let it register their private fields as friends.
void RegisterUiTypes(TypeRegistry& reg) {
    // The one type here registered on Transform directly. The registered names drop the members'
    // trailing underscore, so "pivot" leads to pivot_. These are pointers to the stored values,
    // and access through them runs no accessor of the class.
    reg.Type<RectTransform>("RectTransform")
        .Base<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
    // The numbers are typed in by hand, not taken from the C++ enum, so a changed or added
    // enumerator needs the same edit here. RenderMode is not nested in a class and is registered
    // without a prefix.
    reg.Enum<RenderMode>("RenderMode", {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}});
    reg.Type<Canvas>("Canvas")
        .Base<Behaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("planeDistance", &Canvas::planeDistance);
    // A nested enum is registered with its class name in front, which keeps equal short names
    // apart, as with the Direction of Slider and that of Scrollbar further down.
    reg.Enum<CanvasScaler::ScaleMode>("CanvasScaler.ScaleMode",
                                      {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}, {"ConstantPhysicalSize", 2}});
    reg.Enum<CanvasScaler::ScreenMatchMode>("CanvasScaler.ScreenMatchMode",
                                            {{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}});
    reg.Type<CanvasScaler>("CanvasScaler")
        .Base<Behaviour>()
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    reg.Type<CanvasGroup>("CanvasGroup")
        .Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);

    // Image, RawImage and Text name this type as their base, so color, raycastTarget and material
    // are listed once, here, and not again for each of them.
    reg.Type<Graphic>("Graphic")
        .Base<Behaviour>()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("material", &Graphic::material);
    reg.Enum<Image::Type>("Image.Type", {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}});
    reg.Enum<Image::FillMethod>("Image.FillMethod",
                                {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // fillAmount is bound to the stored fillAmount_, so the entry itself applies no range check.
    // SetNativeSize goes in through Method and not Field because it is a function to call, not a
    // value.
    reg.Type<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("fillCenter", &Image::fillCenter)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("useSpriteMesh", &Image::useSpriteMesh)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
        .Method("SetNativeSize", &Image::SetNativeSize);
    reg.Type<RawImage>("RawImage").Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    // The numbers run row by row with three to a row, so a value is row * 3 + column: MiddleRight
    // is 1 * 3 + 2 = 5.
    reg.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2}, {"MiddleLeft", 3},
                                        {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
                                        {"LowerRight", 8}});
    // Bold is 1 and Italic is 2, so BoldAndItalic is 1 + 2 = 3 and each style can be read as one
    // bit.
    reg.Enum<FontStyle>("FontStyle", {{"Normal", 0}, {"Bold", 1}, {"Italic", 2}, {"BoldAndItalic", 3}});
    reg.Enum<HorizontalWrapMode>("HorizontalWrapMode", {{"Wrap", 0}, {"Overflow", 1}});
    // Overflow is 1 in both wrap enums, but 0 is Wrap in the horizontal one and Truncate here, so
    // a bare number does not carry over from one to the other.
    reg.Enum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", 0}, {"Overflow", 1}});
    reg.Type<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
        .Field("alignByGeometry", &Text::alignByGeometry);
    reg.Type<Mask>("Mask").Base<Behaviour>().Field("showMaskGraphic", &Mask::showMaskGraphic);
    // With no fields listed, the name and the base are all that make this type known.
    reg.Type<RectMask2D>("RectMask2D").Base<Behaviour>();
    reg.Enum<Selectable::Transition>("Selectable.Transition",
                                     {{"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2}, {"Animation", 3}});
    // The shared part of Button, Toggle, Slider, Scrollbar and InputField: a field added here
    // serves all five. colors and spriteState are each bound as one whole value, without listing
    // their inner parts.
    reg.Type<Selectable>("Selectable")
        .Base<Behaviour>()
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("targetGraphic", &Selectable::targetGraphic);
    reg.Type<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
    reg.Type<PointerEventTrigger>("PointerEventTrigger")
        .Base<Behaviour>()
        .Field("onPointerDown", &PointerEventTrigger::onPointerDown)
        .Field("onPointerUp", &PointerEventTrigger::onPointerUp);
    reg.Enum<Toggle::ToggleTransition>("Toggle.ToggleTransition", {{"None", 0}, {"Fade", 1}});
    // group and isOn point at the stored members, so a write through these entries runs no setter
    // of Toggle. The link between a toggle and its group is registered on this side only; the
    // ToggleGroup entry lists no toggles.
    reg.Type<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("toggleTransition", &Toggle::toggleTransition)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group_)
        .Field("isOn", &Toggle::isOn_);
    reg.Type<ToggleGroup>("ToggleGroup")
        .Base<Behaviour>()
        .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
    reg.Enum<Slider::Direction>("Slider.Direction",
                                {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    // value points straight at value_: with minValue 0 and maxValue 10, a 12 written through this
    // pointer is not cut to 10 by the write itself.
    reg.Type<Slider>("Slider")
        .Base<Selectable>()
        .Field("onValueChanged", &Slider::onValueChanged)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_);
    // The same names and numbers as Slider.Direction, but a separate C++ type, so it needs its own
    // entry, and an edit to one list does not reach the other.
    reg.Enum<Scrollbar::Direction>("Scrollbar.Direction",
                                   {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});
    reg.Type<Scrollbar>("Scrollbar")
        .Base<Selectable>()
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps);
    reg.Enum<ScrollRect::MovementType>("ScrollRect.MovementType", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    // Built on Behaviour, so it takes over none of the Selectable fields, although it refers to
    // two scrollbars that do have them.
    reg.Type<ScrollRect>("ScrollRect")
        .Base<Behaviour>()
        .Field("content", &ScrollRect::content)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Method("StopMovement", &ScrollRect::StopMovement);
    reg.Enum<InputField::ContentType>("InputField.ContentType",
                                      {{"Standard", 0}, {"Autocorrected", 1}, {"IntegerNumber", 2}, {"DecimalNumber", 3},
                                       {"Alphanumeric", 4}, {"Name", 5}, {"EmailAddress", 6}, {"Password", 7},
                                       {"Pin", 8}, {"Custom", 9}});
    // text is the string the input field holds, while textComponent is a separate member. A write
    // through the text entry goes to text_ directly and not by way of set_text.
    reg.Type<InputField>("InputField")
        .Base<Selectable>()
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("contentType", &InputField::contentType)
        .Field("readOnly", &InputField::readOnly)
        .Field("text", &InputField::text_);
    // Every field here is bound to an underscored member, so access by name works on the stored
    // values and bypasses any setter.
    reg.Type<LayoutElement>("LayoutElement")
        .Base<Behaviour>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
    reg.Type<LayoutGroup>("LayoutGroup")
        .Base<Behaviour>()
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
    // Registered as a type of its own so that the row and column groups can share its fields, on
    // top of the padding and childAlignment that come from LayoutGroup.
    reg.Type<HorizontalOrVerticalLayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
    reg.Type<HorizontalLayoutGroup>("HorizontalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    // The column group stores nothing of its own. It differs by the flag its overrides pass to the
    // shared axis methods, so there is only the base to register.
    reg.Type<VerticalLayoutGroup>("VerticalLayoutGroup").Base<HorizontalOrVerticalLayoutGroup>();
    // Read as two bits, 1 is right and 2 is lower, so LowerRight is 2 + 1 = 3.
    reg.Enum<GridLayoutGroup::Corner>("GridLayoutGroup.Corner",
                                      {{"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}});
    reg.Enum<GridLayoutGroup::Axis>("GridLayoutGroup.Axis", {{"Horizontal", 0}, {"Vertical", 1}});
    reg.Enum<GridLayoutGroup::Constraint>("GridLayoutGroup.Constraint",
                                          {{"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}});
    // Derives from LayoutGroup directly and so gets none of the row and column fields; that is why
    // spacing is listed again here, bound to the grid's own member.
    reg.Type<GridLayoutGroup>("GridLayoutGroup")
        .Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
    reg.Enum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode",
                                         {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    reg.Type<ContentSizeFitter>("ContentSizeFitter")
        .Base<Behaviour>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
    reg.Type<EventSystem>("EventSystem").Base<Behaviour>().Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

}  // namespace engine
