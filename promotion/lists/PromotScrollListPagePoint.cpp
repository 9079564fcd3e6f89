/*
 * Keeps a row of dots in step with a pager: a refresh first brings the dot pool up to the page
 * count, then sets each dot on or off by comparing its index with the current page. Start forces
 * one full refresh; after that Update polls only what the two flags ask for, so without them a
 * refresh has to be called for.
 */
#include "promotion/lists/PromotScrollListPagePoint.h"

#include "platform/core/GameObject.h"
#include "promotion/lists/PromotScrollListPageSelect.h"

namespace game::PromotSystem {

void PromotScrollListPagePoint::Start() {
    // The model made here takes its size from spriteOn, so it is built only when sprites show the
    // state at native size.
    if (!pointPrefab && spriteChangeState && useNativeSize) {
        engine::GameObject* made = engine::GameObject::Create("pointPrefab");
        engine::RectTransform::Ensure(made);
        auto* image = made->AddComponent<engine::Image>();
        image->sprite = spriteOn;
        image->SetNativeSize();
        pointPrefab = image;
    }
    if (!pointParent) pointParent = engine::RectTransform::Ensure(gameObject());
    FreshPointIndex(true);
}

void PromotScrollListPagePoint::Update() {
    if (alwayFreshPointState) FreshPointIndex(false);
    if (alwaySetPointPosition) FreshPositions();
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
    const int pages = scrollPageSelect ? scrollPageSelect->maxPage() : 0;
    const int needed = pages == 1 ? 0 : pages;
    // An unforced call goes on only when the pool, hidden dots included, is too short.
    if (!ignorePreState && static_cast<int>(pointList.size()) >= needed) return;
    // The pager's page count may change before this object's first frame, where the parent
    // defaults: dots made then must still go under this object, not to the scene's root.
    MakePoints(pointList, pointPrefab.get(), pointParent ? pointParent->transform() : transform(), pages);
    FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
    if (!scrollPageSelect) return;
    CheckPointCount(ignorePreState);
    bool missing = false;
    for (size_t i = 0; i < pointList.size(); ++i) {
        if (!pointList[i]) {
            missing = true;
            continue;
        }
        SetPointState(pointList[i].get(), static_cast<int>(i) == scrollPageSelect->nowPage(), ignorePreState);
    }
    // Waits for the loop to end, because the pool erases dead entries and adds clones in this same
    // vector.
    if (missing) CheckPointCount(true);
}

void PromotScrollListPagePoint::SetPointState(engine::Image* point, bool flag, bool ignorePreState) {
    if (!point) return;
    if (spriteChangeState) {
        const auto& sprite = flag ? spriteOn : spriteOff;
        if (ignorePreState || point->sprite != sprite) {
            point->sprite = sprite;
            if (useNativeSize) point->SetNativeSize();
        }
    }
    if (colorChangeState) {
        const engine::Color& color = flag ? colorOn : colorOff;
        if (ignorePreState || !(point->color == color)) point->color = color;
    }
}

void PromotScrollListPagePoint::FreshPositions() {
    if (!scrollPageSelect || !setPointPosiiton) return;
    // Five pages with an offset of (50, 0) span 200; in column 1 the row starts at x = -100 and
    // the dots land on -100, -50, 0, 50 and 100.
    const engine::Vector2 span = pointOffset * static_cast<float>(scrollPageSelect->maxPage() - 1);
    const int alignment = static_cast<int>(positionAlignment);
    const int row = alignment / 3;
    const int column = alignment % 3;
    pointInitPosition.x = column == 0 ? 0.0f : column == 1 ? -span.x / 2.0f : -span.x;
    pointInitPosition.y = row == 0 ? -span.y : row == 1 ? -span.y / 2.0f : 0.0f;
    for (size_t i = 0; i < pointList.size(); ++i) {
        if (!pointList[i]) continue;
        auto* rect = engine::RectTransform::Ensure(pointList[i]->gameObject());
        rect->set_anchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
    }
}

}  // namespace game::PromotSystem
