/*
 * Measures and places children in a line, with one routine per step serving both rows and columns.
 * CalcAlongAxis adds up the children's sizes and stores the totals for an axis;
 * SetChildrenAlongAxis reads those totals back to share out the real size, so it must run after
 * the measuring of the same axis. Both take child sizes from GetChildSizes, which keeps the totals
 * and the shares consistent. Each axis is handled either as the layout direction or as the one
 * across it.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/core/Mathf.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

size_t HorizontalOrVerticalLayoutGroup::layoutSettings() const {
    // Each flag has its own bit, so any single toggle changes the mixed value; a new flag needs an
    // unused bit.
    const int flags = int{childForceExpandWidth} | int{childForceExpandHeight} << 1 | int{childControlWidth} << 2 |
                      int{childControlHeight} << 3 | int{childScaleWidth} << 4 | int{childScaleHeight} << 5 |
                      int{reverseArrangement} << 6;
    return LayoutRebuilder::Mix(LayoutRebuilder::Mix(groupSettings(), spacing), flags);
}

// On an axis the group does not control, the child's size delta serves as both min and preferred
// size, so it cannot be squeezed. Force-expand raises the flexible size to at least 1 and leaves
// larger values alone, so those children still take a larger share.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(size_t index, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        min = preferred = rectChildren()[index]->sizeDelta()[axis];
        flexible = 0.0f;
    } else {
        GetChildLayoutSizes(index, axis, min, preferred, flexible);
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.0f;
    // True when the axis runs across the line: for a row (isVertical false), axis 0 gives false
    // and axis 1 gives true.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        float mn, pr, fl;
        GetChildSizes(i, axis, controlSize, forceExpand, mn, pr, fl);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        if (alongOtherAxis) {
            // Across the line the largest child decides, while along it the sizes add up.
            totalMin = std::max(mn * scale + combinedPadding, totalMin);
            totalPreferred = std::max(pr * scale + combinedPadding, totalPreferred);
            totalFlexible = std::max(fl, totalFlexible);
        } else {
            totalMin += mn * scale + spacing;
            totalPreferred += pr * scale + spacing;
            totalFlexible += fl;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // The loop adds a spacing after every child, including the last. Three children of 50 with
        // spacing 10 sum to 180, and taking one off leaves 170.
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Preferred may not fall below min, since placing divides by their difference.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = axis == 0 ? rectTransform()->rect().width : rectTransform()->rect().height;
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (size_t i = 0; i < children.size(); ++i) {
            RectTransform* child = children[i];
            float mn, pr, fl;
            GetChildSizes(i, axis, controlSize, forceExpand, mn, pr, fl);
            const float scale = useScale ? child->localScale()[axis] : 1.0f;
            // The child fills the padded area within its limits. With size 200, padding 20, min 50
            // and preferred 100 it gets 100, or 180 when flexible. A min larger than the area
            // wins, and the child sticks out.
            const float required = Mathf::Clamp(innerSize, mn, fl > 0.0f ? size : pr);
            const float start = GetStartOffset(axis, required * scale, size);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scale);
            } else {
                // An uncontrolled child keeps its size and is aligned inside its slot: 80 wide in
                // a slot of 180 with alignment 0.5 moves by 50.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0.0f;
    const float totalMin = GetTotalMinSize(axis), totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    const float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // With no flexible child to take the surplus, the whole line moves by the group's
        // alignment. Otherwise the surplus is split per unit of flexible size: 90 left over and a
        // total of 3 give 30 per unit.
        if (totalFlexible == 0.0f) pos = GetStartOffset(axis, totalPreferred - combinedPadding, size);
        else flexibleMultiplier = surplus / totalFlexible;
    }
    float minMaxLerp = 0.0f;
    // Places every child equally far between its min and preferred size: totals of 100 and 200 in
    // a size of 150 give 0.5. Equal totals would divide by zero and leave 0, and any size past the
    // preferred total gives 1.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));

    for (int k = 0; k < count; ++k) {
        // Reversing changes only the order in which children are visited; positions still advance
        // from the left or top edge.
        const size_t index = static_cast<size_t>(reverseArrangement ? count - 1 - k : k);
        RectTransform* child = children[index];
        float mn, pr, fl;
        GetChildSizes(index, axis, controlSize, forceExpand, mn, pr, fl);
        const float scale = useScale ? child->localScale()[axis] : 1.0f;
        float childSize = mn + (pr - mn) * minMaxLerp;
        childSize += fl * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scale);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
        }
        // The next child starts after the scaled size, which is the room this one really takes up.
        pos += childSize * scale + spacing;
    }
}

}  // namespace engine
