/*
 * Maps each property to the object it lives on and the calls that read, write, tween and stop it.
 * CanTween is the shared gate: Get, Set, TweenTo and Kill ask it first, and only then touch the
 * raw pointers in the parts. Values travel as a variant, and one of the wrong type is ignored.
 * Tweens that outlive the call capture Refs where their object may go first, and are tagged with a
 * target or an id so that Kill can find them later.
 */
#include "ui/UITweenPropertyBinding.h"

#include "platform/core/Ref.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"
#include "ui/UiGraphicAccess.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

// Gives null when the variant holds another type; nothing is converted. A Vector2 offered to
// LocalScale therefore yields null, and the scale stays as it was.
template <class T>
const T* As(const UITweenValue& v) {
    return std::get_if<T>(&v);
}

}  // namespace

bool UITweenPropertyBinding::CanTween() const {
    // Without a default label the compiler can warn when a new property has no case. The return
    // after the switch covers a value outside the enum.
    switch (property_) {
        case Property::AnchoredPosition:
        case Property::SizeDelta: return engine::IsAlive(parts_.rect);
        case Property::LocalPosition:
        case Property::LocalScale:
        case Property::LocalEulerAngles: return engine::IsAlive(parts_.transform);
        case Property::Color: return engine::IsAlive(parts_.graphic);
        case Property::CanvasGroupAlpha: return engine::IsAlive(parts_.canvasGroup);
        case Property::FillAmount: return engine::IsAlive(parts_.image);
        // Only the float is required. The position can be read, written and tweened even with no
        // gradient to turn it into a colour.
        case Property::GradientPosition: return parts_.gradientPosition != nullptr;
    }
    return false;
}

UITweenValue UITweenPropertyBinding::Get() const {
    // The pointers are followed only when this is true. Otherwise each case returns an empty value
    // of its own type, so a missing rect gives a Vector2 for SizeDelta and not a float, and
    // callers still find the type they expect.
    const bool ok = CanTween();
    switch (property_) {
        case Property::AnchoredPosition: return ok ? parts_.rect->anchoredPosition3D() : Vector3{};
        case Property::LocalPosition: return ok ? parts_.transform->localPosition() : Vector3{};
        case Property::LocalScale: return ok ? parts_.transform->localScale() : Vector3{};
        case Property::LocalEulerAngles: return ok ? parts_.transform->localEulerAngles() : Vector3{};
        case Property::SizeDelta: return ok ? parts_.rect->sizeDelta() : Vector2{};
        case Property::Color: return ok ? UiGraphicAccess::GetColor(parts_.graphic) : Color{};
        case Property::CanvasGroupAlpha: return ok ? parts_.canvasGroup->alpha : 0.0f;
        case Property::FillAmount: return ok ? UiGraphicAccess::GetFillAmount(parts_.image) : 0.0f;
        case Property::GradientPosition: return ok ? *parts_.gradientPosition : 0.0f;
    }
    return 0.0f;
}

void UITweenPropertyBinding::Set(const UITweenValue& value) const {
    // This check also guarantees the non-null position pointer that SetGradientPosition needs.
    if (!CanTween()) return;
    switch (property_) {
        case Property::AnchoredPosition:
            if (auto* v = As<Vector3>(value)) parts_.rect->set_anchoredPosition3D(*v);
            break;
        case Property::LocalPosition:
            if (auto* v = As<Vector3>(value)) parts_.transform->set_localPosition(*v);
            break;
        case Property::LocalScale:
            if (auto* v = As<Vector3>(value)) parts_.transform->set_localScale(*v);
            break;
        case Property::LocalEulerAngles:
            if (auto* v = As<Vector3>(value)) parts_.transform->set_localEulerAngles(*v);
            break;
        case Property::SizeDelta:
            if (auto* v = As<Vector2>(value)) parts_.rect->set_sizeDelta(*v);
            break;
        case Property::Color:
            if (auto* v = As<Color>(value)) UiGraphicAccess::SetColor(parts_.graphic, *v);
            break;
        case Property::CanvasGroupAlpha:
            if (auto* v = As<float>(value)) parts_.canvasGroup->alpha = *v;
            break;
        case Property::FillAmount:
            if (auto* v = As<float>(value)) UiGraphicAccess::SetFillAmount(parts_.image, *v);
            break;
        case Property::GradientPosition:
            // Goes through the helper so that the graphic's colour changes along with the
            // position.
            if (auto* v = As<float>(value)) SetGradientPosition(*v);
            break;
    }
}

engine::Tween UITweenPropertyBinding::TweenTo(const UITweenValue& end, float duration) const {
    if (!CanTween()) return {};
    switch (property_) {
        case Property::AnchoredPosition:
            if (auto* v = As<Vector3>(end))
                return engine::Tweens::To(parts_.rect, &engine::RectTransform::anchoredPosition3D,
                                          &engine::RectTransform::set_anchoredPosition3D, *v, duration);
            break;
        case Property::LocalPosition:
            if (auto* v = As<Vector3>(end)) return engine::TransformTween::LocalMove(parts_.transform, *v, duration);
            break;
        case Property::LocalScale:
            if (auto* v = As<Vector3>(end)) return engine::TransformTween::Scale(parts_.transform, *v, duration);
            break;
        case Property::LocalEulerAngles:
            if (auto* v = As<Vector3>(end))
                return engine::TransformTween::LocalRotate(parts_.transform, *v, duration, engine::RotateMode::Fast);
            break;
        case Property::SizeDelta:
            if (auto* v = As<Vector2>(end))
                return engine::Tweens::To(parts_.rect, &engine::RectTransform::sizeDelta,
                                          &engine::RectTransform::set_sizeDelta, *v, duration);
            break;
        case Property::Color:
            if (auto* v = As<Color>(end)) {
                // The lambdas run after this call has returned, while the raw pointers in the
                // parts are meant for one call only. They therefore capture a Ref by value and ask
                // it for the object each time.
                engine::Ref<engine::Component> graphic(parts_.graphic);
                return engine::Tweens::To([graphic] { return UiGraphicAccess::GetColor(graphic.get()); },
                                          [graphic](Color c) { UiGraphicAccess::SetColor(graphic.get(), c); }, *v,
                                          duration)
                    .SetTarget(parts_.graphic);
            }
            break;
        case Property::CanvasGroupAlpha:
            if (auto* v = As<float>(end)) {
                // Alpha is read and written directly through the pointer, so both lambdas test the
                // Ref first. If the group goes while a fade runs, the getter gives 0 and the
                // setter writes nothing.
                engine::Ref<engine::CanvasGroup> group(parts_.canvasGroup);
                return engine::Tweens::To([group] { return group ? group.get()->alpha : 0.0f; },
                                          [group](float a) {
                                              if (group) group.get()->alpha = a;
                                          },
                                          *v, duration)
                    .SetTarget(parts_.canvasGroup);
            }
            break;
        case Property::FillAmount:
            if (auto* v = As<float>(end)) {
                engine::Ref<engine::Component> image(parts_.image);
                return engine::Tweens::To([image] { return UiGraphicAccess::GetFillAmount(image.get()); },
                                          [image](float f) { UiGraphicAccess::SetFillAmount(image.get(), f); }, *v,
                                          duration)
                    .SetTarget(parts_.image);
            }
            break;
        case Property::GradientPosition:
            if (auto* v = As<float>(end)) {
                // Only the graphic may go before the owner; the owner's own fields die with
                // the link.
                float* position = parts_.gradientPosition;
                const engine::Gradient* gradient = parts_.gradient;
                engine::Ref<engine::Component> graphic(parts_.graphic);
                // The position is tweened, not the colour, so the graphic passes through the
                // gradient's colours between the two ends. On a linear run from 0.2 to 0.8, the
                // halfway step stores 0.5 and shows Evaluate(0.5).
                engine::Tween t = engine::Tweens::To([position] { return *position; },
                                                     [position, gradient, graphic](float p) {
                                                         *position = p;
                                                         if (gradient)
                                                             UiGraphicAccess::SetColor(graphic.get(),
                                                                                       gradient->Evaluate(p));
                                                     },
                                                     *v, duration);
                // The id is what Kill searches for, and the link ends the tween with its owner,
                // whose fields the lambdas reach through plain pointers. Without an owner the
                // tween gets neither.
                if (parts_.owner) t.SetId(parts_.owner->GetInstanceID()).SetLink(parts_.owner);
                return t;
            }
            break;
    }
    // Also reached when the end value has the wrong type, since those cases break without
    // returning.
    return {};
}

// Works per object, not per property. Killing an AnchoredPosition tween also stops a SizeDelta
// tween on the same rect, and position, scale and rotation tweens of one transform stop together.
void UITweenPropertyBinding::Kill() const {
    if (!CanTween()) return;
    switch (property_) {
        case Property::AnchoredPosition:
        case Property::SizeDelta: engine::Tweens::Kill(parts_.rect); break;
        case Property::LocalPosition:
        case Property::LocalScale:
        case Property::LocalEulerAngles: engine::Tweens::Kill(parts_.transform); break;
        case Property::Color: engine::Tweens::Kill(parts_.graphic); break;
        case Property::CanvasGroupAlpha: engine::Tweens::Kill(parts_.canvasGroup); break;
        case Property::FillAmount: engine::Tweens::Kill(parts_.image); break;
        case Property::GradientPosition:
            // Gradient tweens have no target set, so they are found by the owner's instance id.
            // Other tweens given the same id stop too.
            if (parts_.owner) engine::Tweens::Kill(parts_.owner->GetInstanceID());
            break;
    }
}

void UITweenPropertyBinding::ApplyGradientColor() const {
    // Public and callable without CanTween, so it does its own check. CanTween would not be
    // enough, as it does not look at the gradient.
    if (!parts_.gradient || !parts_.gradientPosition) return;
    UiGraphicAccess::SetColor(parts_.graphic, parts_.gradient->Evaluate(*parts_.gradientPosition));
}

// Follows the position pointer unchecked; call it only after CanTween has returned true for
// GradientPosition.
void UITweenPropertyBinding::SetGradientPosition(float value) const {
    *parts_.gradientPosition = value;
    // Has to come after the write, because it reads the position back through the same pointer;
    // the other way round the colour would lag one value behind.
    ApplyGradientColor();
}

}  // namespace game
