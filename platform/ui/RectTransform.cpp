/*
 * Derives a UI rectangle from its parent's on demand and keeps local positions in step when
 * something they depend on changes. Only anchors, pivot, size delta and the local position are
 * stored; rect() and anchoredPosition() are computed by walking up the parents. A change of shape
 * therefore notes the anchored position first, applies the change, writes the position back and
 * hands the old rect to the children, which repeat this in ParentRectChanged. Reshape also marks
 * the layout for rebuild, while SetAxisPlacement does not.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {

RectTransform* RectTransform::Ensure(GameObject* go) {
    if (!IsAlive(go)) return nullptr;
    if (auto* rt = Of(go->transform())) return rt;
    // The new transform is moved into the object, so the pointer to return is read back from
    // there.
    go->ReplaceTransform(std::make_unique<RectTransform>());
    return static_cast<RectTransform*>(go->transform());
}

Rect RectTransform::ParentRect() const {
    // Goes up recursively until a parent is not a rect. Under such a parent the anchors add
    // nothing, so sizeDelta is the whole size.
    if (auto* p = Of(parent())) return p->rect();
    return Rect();
}

// The point in the parent's local space from which the anchored position is measured: the pivot's
// fraction of the way between the anchors. With a parent from -200 to 200, anchors 0 and 1 and
// pivot 0.25, it lies at -100.
Vector2 RectTransform::AnchorReference(const Rect& pr, Vector2 aMin, Vector2 aMax, Vector2 pivot) {
    Vector2 t(aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y);
    return {pr.x + pr.width * t.x, pr.y + pr.height * t.y};
}

// Takes the parent's rect as an argument so that callers can also ask for the rect under a former
// parent size. A parent 400 wide, anchors 0.25 and 0.75 and a sizeDelta of -20 give a width of
// 180; pivot 0.5 puts the left edge at -90.
Rect RectTransform::RectIn(const Rect& pr) const {
    float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    Vector2 ref = AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_);
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::set_anchoredPosition(Vector2 v) {
    Vector2 ref = AnchorReference(ParentRect(), anchorMin_, anchorMax_, pivot_);
    Vector3 lp = localPosition();
    set_localPosition({ref.x + v.x, ref.y + v.y, lp.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::set_anchoredPosition3D(Vector3 v) {
    set_anchoredPosition({v.x, v.y});
    // Read again because the call above has just changed x and y while keeping the old z.
    Vector3 lp = localPosition();
    set_localPosition({lp.x, lp.y, v.z});
}

template <class Mutate>
void RectTransform::Reshape(Mutate mutate) {
    // Must be read before the change, as it is measured from the anchors and pivot about to be
    // altered. With a parent from -200 to 200 and an anchored x of 10, moving both anchors from
    // 0.5 to 0 takes the local x from 10 to -190.
    Vector2 kept = anchoredPosition();
    Rect old = rect();
    mutate();
    set_anchoredPosition(kept);
    // A new pivot alone also counts as a change, because it shifts the rect's origin in local
    // space.
    if (rect() != old) LayoutRebuilder::MarkLayoutForRebuild(this);
    NotifyChildren(old);
}

void RectTransform::OnHierarchyChanged() { LayoutRebuilder::MarkLayoutForRebuild(this); }
void RectTransform::OnDestroying() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    if (worldPositionStays) return;
    // The same as the old parent's rect becoming the new one's.
    auto* oldRect = Of(oldParent);
    const Rect oldParentRect = IsAlive(oldRect) ? oldRect->rect() : Rect();
    const Rect oldOwn = RectIn(oldParentRect);
    // Relies on parent() already being the new parent, since the position is written back against
    // ParentRect().
    ParentRectChanged(oldParentRect);
    if (rect() != oldOwn) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::NotifyChildren(const Rect& oldRect) {
    // An unchanged rect ends the walk here, so a child of fixed size spares its whole subtree.
    if (rect() == oldRect) return;
    for (Transform* child : children())
        if (auto* rt = Of(child)) rt->ParentRectChanged(oldRect);
}

// ParentRect() already gives the new rect here, so the anchored position has to be recovered from
// the old one. A child anchored at the right edge with local x 40 in a centred parent 100 wide is
// kept at -10; when the parent grows to 200 it moves to 90.
void RectTransform::ParentRectChanged(const Rect& oldParentRect) {
    Vector3 lp = localPosition();
    Vector2 oldRef = AnchorReference(oldParentRect, anchorMin_, anchorMax_, pivot_);
    Vector2 kept(lp.x - oldRef.x, lp.y - oldRef.y);
    Rect oldOwn = RectIn(oldParentRect);
    set_anchoredPosition(kept);
    NotifyChildren(oldOwn);
}

void RectTransform::set_anchorMin(Vector2 v) {
    Reshape([&] { anchorMin_ = v; });
}
void RectTransform::set_anchorMax(Vector2 v) {
    Reshape([&] { anchorMax_ = v; });
}
void RectTransform::set_pivot(Vector2 v) {
    Reshape([&] { pivot_ = v; });
}
void RectTransform::set_sizeDelta(Vector2 v) {
    Reshape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
    Rect r = rect();
    Vector2 a = anchoredPosition();
    Rect pr = ParentRect();
    // Distance of the lower-left corner from the lower-left anchor.
    Vector2 anchorPoint(pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y);
    Vector2 ref = AnchorReference(pr, anchorMin_, anchorMax_, pivot_);
    // The reference plus the anchored position is the pivot point, and r leads from there to the
    // corner. A rect stretched over its parent with a sizeDelta of -40 and centred pivot has
    // offsetMin 20 and offsetMax -20.
    return {ref.x + a.x + r.x - anchorPoint.x, ref.y + a.y + r.y - anchorPoint.y};
}

Vector2 RectTransform::offsetMax() const {
    Rect r = rect();
    Vector2 a = anchoredPosition();
    Rect pr = ParentRect();
    Vector2 anchorPoint(pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y);
    Vector2 ref = AnchorReference(pr, anchorMin_, anchorMax_, pivot_);
    return {ref.x + a.x + r.xMax() - anchorPoint.x, ref.y + a.y + r.yMax() - anchorPoint.y};
}

void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 d(v.x - offsetMin().x, v.y - offsetMin().y);
    Vector2 size = sizeDelta_;
    Vector2 a = anchoredPosition();
    // Moving the lower-left corner by d grows the size by -d and shifts the pivot point.
    set_sizeDelta({size.x - d.x, size.y - d.y});
    // Keeps the upper-right corner still: with d of 10 and pivot 0.5 the width shrinks by 10 and
    // the pivot point moves by 5.
    set_anchoredPosition({a.x + d.x * (1.0f - pivot_.x), a.y + d.y * (1.0f - pivot_.y)});
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 d(v.x - offsetMax().x, v.y - offsetMax().y);
    Vector2 size = sizeDelta_;
    Vector2 a = anchoredPosition();
    set_sizeDelta({size.x + d.x, size.y + d.y});
    // The mirror case, in which the lower-left corner stays still and the pivot point moves by its
    // own fraction of d.
    set_anchoredPosition({a.x + d.x * pivot_.x, a.y + d.y * pivot_.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = ParentRect();
    Vector2 sd = sizeDelta_;
    // Solves RectIn for the size delta: a width of 300 in a parent 400 wide with anchors 0 and 1
    // needs -100.
    if (axis == Axis::Horizontal) sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Reshape([&] {
        if (horizontal) {
            anchorMin_.x = anchorMax_.x = anchor;
            sizeDelta_.x = size;
        } else {
            anchorMin_.y = anchorMax_.y = anchor;
            sizeDelta_.y = size;
        }
    });
    Vector2 a = anchoredPosition();
    const float p = horizontal ? pivot_.x : pivot_.y;
    // Distance from the parent's edge to the pivot, negative when measured back from the right or
    // top. For the right edge, inset 10, size 100 and pivot 0.5 give -60, which puts the rect's
    // own right edge at -10.
    const float offset = fromEnd ? -inset - size * (1.0f - p) : inset + size * p;
    if (horizontal) a.x = offset;
    else a.y = offset;
    set_anchoredPosition(a);
}

// The parent's rect is worked out once here (it walks up the hierarchy), since layout calls
// this for every child on every pass.
void RectTransform::SetAxisPlacement(int axis, float anchor, float size, float position) {
    const int a = axis == 0 ? 0 : 1;
    const Rect pr = ParentRect();
    const Vector3 lp = localPosition();
    const Vector2 ref = AnchorReference(pr, anchorMin_, anchorMax_, pivot_);
    Vector2 kept(lp.x - ref.x, lp.y - ref.y);
    // When layout has settled, this returns without touching the position or the children.
    if (anchorMin_[a] == anchor && anchorMax_[a] == anchor && sizeDelta_[a] == size && kept[a] == position) return;
    const Rect old = RectIn(pr);
    anchorMin_[a] = anchorMax_[a] = anchor;
    sizeDelta_[a] = size;
    kept[a] = position;
    // The anchors have moved, so the reference point must be worked out again before the position
    // is written.
    const Vector2 newRef = AnchorReference(pr, anchorMin_, anchorMax_, pivot_);
    set_localPosition({newRef.x + kept.x, newRef.y + kept.y, lp.z});
    if (RectIn(pr) == old) return;
    for (Transform* child : children())
        if (auto* rt = Of(child)) rt->ParentRectChanged(old);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

Rect RectTransform::WorldRect() const {
    auto c = GetWorldCorners();
    // For a rotated rect the result is the upright box around its corners, which can be larger
    // than the rect.
    Vector2 lo(c[0].x, c[0].y), hi = lo;
    for (const auto& p : c) {
        lo = Vector2::Min(lo, Vector2(p.x, p.y));
        hi = Vector2::Max(hi, Vector2(p.x, p.y));
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
