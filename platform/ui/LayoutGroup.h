#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

// Base of the groups that place their children: the children taking part (active rect
// children not ignoring layout, in sibling order), padding, alignment of the children inside
// the padded area, and the sizes the group reports to its own parent. Children's rects are
// set with point anchors at the left (horizontal) and the top (vertical) edge.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return Total(0, 0); }
    float preferredWidth() const override { return Total(0, 1); }
    float flexibleWidth() const override { return Total(0, 2); }
    float minHeight() const override { return Total(1, 0); }
    float preferredHeight() const override { return Total(1, 1); }
    float flexibleHeight() const override { return Total(1, 2); }
    int layoutPriority() const override { return 0; }
    // Padding and alignment, for the kinds' own settings digests.
    size_t groupSettings() const;

    const std::vector<RectTransform*>& rectChildren() const;
    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Work out the totals of an axis from the children and store them.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    float GetTotalMinSize(int axis) const { return Total(axis, 0); }
    float GetTotalPreferredSize(int axis) const { return Total(axis, 1); }
    float GetTotalFlexibleSize(int axis) const { return Total(axis, 2); }
    // Where content of that size starts on an axis, after padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // The same for a group whose size on that axis is already at hand.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float availableSpace) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child on an axis at `pos` from the start edge, keeping (or setting) its size.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor = 1.0f);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor);
    // The layout sizes of rectChildren()[index], from the elements found when the children were.
    void GetChildLayoutSizes(size_t index, int axis, float& min, float& preferred, float& flexible) const;

private:
    float Total(int axis, int which) const;
    void EnsureChildren() const;

    mutable std::vector<RectTransform*> rectChildren_;
    mutable std::vector<LayoutUtility::Source> sources_;
    mutable std::vector<size_t> sourceStart_;  // child i's elements: [start[i], start[i + 1])
    mutable unsigned childrenPass_ = 0;
    mutable unsigned inputStamp_[2] = {0, 0};
    float totals_[2][3] = {};
};

}  // namespace engine
