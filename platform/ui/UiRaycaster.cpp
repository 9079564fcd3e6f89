/*
 * Walks every enabled root canvas that is not world-space, records each graphic hit with a running
 * depth, and sorts the hits topmost first. One Walk serves all roots, so its counter keeps rising
 * from one canvas to the next and breaks ties between canvases of equal order.
 */
#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

struct Walk {
    Vector2 point;
    std::vector<RaycastResult>& out;
    int depth = 0;

    // Depth first in draw order. Canvas groups are looked up only for hits, which are few.
    void Visit(Transform* t, int sortingOrder) {
        GameObject* go = t->gameObject();
        if (!go->activeInHierarchy()) return;
        // sortingOrder is a by-value parameter, so the override reaches this subtree and not its
        // siblings.
        if (auto* c = go->GetComponent<Canvas>(); c && c->isActiveAndEnabled() && c->overrideSorting)
            sortingOrder = c->sortingOrder;
        for (const auto& comp : go->components()) {
            auto* g = dynamic_cast<Graphic*>(comp.get());
            if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
            // Counted for each candidate before the hit test, so depth follows draw order whether
            // or not earlier graphics were hit.
            ++depth;
            if (!g->Raycast(point) || !CanvasGroup::BlocksRaycasts(go)) continue;
            RaycastResult r;
            r.gameObject = go;
            r.sortingOrder = sortingOrder;
            r.depth = depth;
            r.screenPosition = point;
            r.worldPosition = Vector3(point.x, point.y, 0.0f);
            out.push_back(r);
        }
        for (Transform* child : t->children()) Visit(child, sortingOrder);
    }
};

}  // namespace

void UiRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    std::vector<Canvas*> roots;
    for (Canvas* c : UiSystem::Current().canvases())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) roots.push_back(c);
    // Lower orders are walked first; canvases of equal order keep their registration order, and
    // the later one gets the greater depths and wins.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    Walk walk{screenPoint, results};
    for (Canvas* c : roots) walk.Visit(c->transform(), c->sortingOrder);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

RaycastResult UiRaycaster::RaycastTop(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits.empty() ? RaycastResult() : hits.front();
}

}  // namespace engine
