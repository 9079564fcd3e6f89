/*
 * Gathers and measures a group's children and turns offsets into rect placements, leaving totals
 * and arrangement to the derived kinds. Two caches carry the work: the children with their layout
 * elements, kept for one pass number, and the totals of each axis, kept for one stamp. Asking for
 * a reported size measures on demand, and the derived kind hands its result back through
 * SetLayoutInputForAxis.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Ensure(gameObject()); }

size_t LayoutGroup::groupSettings() const {
    size_t d = LayoutRebuilder::Mix(0, LayoutRebuilder::Pair(padding.left, padding.right));
    d = LayoutRebuilder::Mix(d, LayoutRebuilder::Pair(padding.top, padding.bottom));
    return LayoutRebuilder::Mix(d, static_cast<int>(childAlignment));
}

void LayoutGroup::OnEnable() {
    RectTransform::Ensure(gameObject());
    UiSystem::Current().AddLayoutController(this);
}

void LayoutGroup::OnDisable() { UiSystem::Current().RemoveLayoutController(this); }

void LayoutGroup::EnsureChildren() const {
    const unsigned p = LayoutRebuilder::pass();
    if (childrenPass_ == p) return;
    childrenPass_ = p;
    rectChildren_.clear();
    sources_.clear();
    // Starts with 0 and gains one end per child, so children with 2 and 1 elements give {0, 2, 3}.
    sourceStart_.assign(1, 0);
    for (Transform* t : transform()->children()) {
        if (!t->gameObject()->activeInHierarchy()) continue;
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (!rt) continue;
        const size_t mark = sources_.size();
        if (!LayoutUtility::CollectSources(rt->gameObject(), sources_)) {
            // The child's elements were already appended; dropping them keeps the ranges of the
            // other children adjoining.
            sources_.resize(mark);
            continue;
        }
        rectChildren_.push_back(rt);
        sourceStart_.push_back(sources_.size());
    }
}

void LayoutGroup::GetChildLayoutSizes(size_t index, int axis, float& min, float& preferred, float& flexible) const {
    EnsureChildren();
    // There is one more start than there are children, so an index past the last child reports
    // zeros.
    if (index + 1 >= sourceStart_.size()) {
        min = preferred = flexible = 0.0f;
        return;
    }
    const LayoutUtility::Source* base = sources_.data();
    LayoutUtility::GetSizes(base + sourceStart_[index], base + sourceStart_[index + 1], axis, min, preferred, flexible);
}

const std::vector<RectTransform*>& LayoutGroup::rectChildren() const {
    // Outside a pass this opens a new pass number, so the children are gathered afresh; inside one
    // the gathered list is reused. The returned reference is to the member, which a later
    // gathering rewrites.
    LayoutRebuilder::Scope scope;
    EnsureChildren();
    return rectChildren_;
}

float LayoutGroup::Total(int axis, int which) const {
    LayoutRebuilder::Scope scope;
    const unsigned s = LayoutRebuilder::stamp();
    if (inputStamp_[axis] != s) {
        // Stamped before measuring, so a query for the same axis made during the calculation reads
        // the stored totals instead of recursing.
        inputStamp_[axis] = s;
        EnsureChildren();
        // Measuring fills the totals; it is logically const (a cache of this pass).
        auto* self = const_cast<LayoutGroup*>(this);
        if (axis == 0) self->CalculateLayoutInputHorizontal();
        else self->CalculateLayoutInputVertical();
    }
    return totals_[axis][which];
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totals_[axis][0] = totalMin;
    totals_[axis][1] = totalPreferred;
    totals_[axis][2] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // The remainder by 3 gives the column and the whole quotient the row, each as 0, 0.5 or 1:
    // value 5 is column 2 and row 1, so 1 across and 0.5 down.
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const Rect r = rectTransform()->rect();
    return GetStartOffset(axis, requiredSpaceWithoutPadding, axis == 0 ? r.width : r.height);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    const float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // With 100 available, 10 of padding on each side and content of 40, the surplus is 40;
    // centred, the content starts at 10 + 20 = 30. Content too large makes the surplus negative,
    // and centring then spills it over both sides.
    const float surplus = available - (requiredSpaceWithoutPadding + pad);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
    if (!child) return;
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis], scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, float scaleFactor) {
    if (!child) return;
    // The anchored position is that of the pivot, not of an edge: vertically, pos 10, size 20,
    // pivot 0.5 and scale 1 give -10 - 10 = -20.
    const float pivot = child->pivot()[axis];
    // Horizontal positions grow rightwards from the left edge; vertical ones downwards from
    // the top edge, which is up in rect space.
    const float anchored = axis == 0 ? pos + size * pivot * scaleFactor : -pos - size * (1.0f - pivot) * scaleFactor;
    child->SetAxisPlacement(axis, axis == 0 ? 0.0f : 1.0f, size, anchored);
}

}  // namespace engine
