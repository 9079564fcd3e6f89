/*
 * Moves one object's place in the hierarchy and its local layout onto another, parent first,
 * because the sibling index and the local values are relative to that parent.
 */
#include "tools/editing/SceneObjectPrefabReplace.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tools/selector/RequireAs.h"

namespace game {

void SceneObjectPrefabReplace::CopyTransformInfo(engine::Transform* source, engine::Transform* target,
                                                 bool usePrefabName, bool ignoreLocalScale) {
    engine::Transform& from = RequireAs<engine::Transform>(source);
    engine::Transform& to = RequireAs<engine::Transform>(target);
    if (!usePrefabName) to.gameObject()->set_name(from.gameObject()->name());
    // Read before SetParent, which keeps the world placement and may rewrite the local scale to do
    // so.
    const engine::Vector3 keptScale = to.localScale();
    to.SetParent(from.parent(), true);
    to.SetSiblingIndex(from.GetSiblingIndex());
    // A rectangle's place depends on its anchors and pivot as well, so these are copied before the
    // offsets, size and anchored position that are measured against them.
    if (auto* rectFrom = dynamic_cast<engine::RectTransform*>(&from)) {
        auto& rectTo = RequireAs<engine::RectTransform>(&to);
        rectTo.set_pivot(rectFrom->pivot());
        rectTo.set_anchorMin(rectFrom->anchorMin());
        rectTo.set_anchorMax(rectFrom->anchorMax());
        rectTo.set_offsetMin(rectFrom->offsetMin());
        rectTo.set_offsetMax(rectFrom->offsetMax());
        rectTo.set_sizeDelta(rectFrom->sizeDelta());
        rectTo.set_anchoredPosition3D(rectFrom->anchoredPosition3D());
    } else {
        to.set_localPosition(from.localPosition());
    }
    to.set_localRotation(from.localRotation());
    to.set_localScale(ignoreLocalScale ? keptScale : from.localScale());
}

}  // namespace game
