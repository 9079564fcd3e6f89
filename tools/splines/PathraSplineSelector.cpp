/*
 * Walks the hierarchy below root depth first and gathers splines filtered by the name of their
 * direct parent. Without a root the previous result stays; otherwise it is replaced.
 */
#include "tools/splines/PathraSplineSelector.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/spline/PathraSpline.h"

namespace game {

void PathraSplineSelector::SearchChildrenSpline() {
    if (!root) return;
    childrenSpline.clear();
    SearchChildrenSpline(root.get(), childrenSpline);
}

void PathraSplineSelector::SearchChildrenSpline(engine::Transform* parent,
                                                std::vector<engine::Ref<engine::PathraSpline>>& found) {
    for (engine::Transform* child : parent->children()) {
        if (auto* spline = child->GetComponent<engine::PathraSpline>()) {
            // Higher ancestors' names do not count. The walk stops at this child even when the
            // name does not match.
            if (parent->name().find(parentKeyStr) != std::string::npos) found.emplace_back(spline);
            continue;
        }
        SearchChildrenSpline(child, found);
    }
}

}  // namespace game
