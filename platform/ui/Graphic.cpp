/*
 * Hit-tests a pointer against a graphic and the clipping rects above it, and keeps the graphic in
 * the UI system's layout list while it is enabled. Both rest on the object's rect transform, which
 * Awake makes sure of before anything else asks for it. Raycast looks only at geometry and active
 * masks.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

bool Inside(const RectTransform* rt, Vector2 screenPoint) {
    // A rect scaled to nothing on the screen plane covers no point (mapping back through a
    // zero scale would put every point at its pivot).
    Vector3 s = rt->lossyScale();
    if (s.x == 0.0f || s.y == 0.0f) return false;
    Vector3 local = rt->InverseTransformPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return rt->rect().Contains(Vector2(local.x, local.y));
}

// A mask that is disabled or on an inactive object does not clip, so Raycast passes over it.
bool ClipsRaycasts(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (auto* m = dynamic_cast<const Mask*>(c.get()); m && m->isActiveAndEnabled()) return true;
        if (auto* m = dynamic_cast<const RectMask2D*>(c.get()); m && m->isActiveAndEnabled()) return true;
    }
    return false;
}

}  // namespace

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

void Graphic::OnEnable() {
    // The cast looks at the concrete component, so only subclasses that also implement
    // ILayoutElement are registered; OnDisable must make the same test to undo exactly this.
    if (auto* e = dynamic_cast<ILayoutElement*>(this)) UiSystem::Current().AddLayoutElement(e);
}

void Graphic::OnDisable() {
    if (auto* e = dynamic_cast<ILayoutElement*>(this)) UiSystem::Current().RemoveLayoutElement(e);
}

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Ensure(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* own = rectTransform();
    if (!own || !Inside(own, screenPoint)) return false;
    // The walk starts at the graphic's own transform, so a mask on the same object counts too.
    for (const Transform* t = transform(); t; t = t->parent()) {
        if (!ClipsRaycasts(t->gameObject())) continue;
        auto* rt = dynamic_cast<const RectTransform*>(t);
        // A clipping object with a plain transform has no rect to test and therefore blocks
        // nothing.
        if (rt && !Inside(rt, screenPoint)) return false;
    }
    return true;
}

}  // namespace engine
