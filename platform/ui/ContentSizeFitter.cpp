/*
 * Sizes the rect one axis at a time from what LayoutUtility reports, and is registered as a layout
 * controller only between enable and disable.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

size_t ContentSizeFitter::layoutSettings() const {
    // Both fit modes are mixed in, in a fixed order, so this value depends on each of them.
    return LayoutRebuilder::Mix(LayoutRebuilder::Mix(0, static_cast<int>(horizontalFit)), static_cast<int>(verticalFit));
}

void ContentSizeFitter::OnEnable() {
    RectTransform::Ensure(gameObject());
    UiSystem::Current().AddLayoutController(this);
}

void ContentSizeFitter::OnDisable() { UiSystem::Current().RemoveLayoutController(this); }

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis keeps whatever size it has.
    if (mode == FitMode::Unconstrained) return;
    auto* rt = RectTransform::Ensure(gameObject());
    if (!rt) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
    const float current = axis == 0 ? rt->rect().width : rt->rect().height;
    // Writes only on a difference, so a rect already at its size is left untouched.
    if (current != size) rt->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace engine
