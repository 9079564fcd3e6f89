/*
 * Builds a strip of dots shortly after Start, then repaints it each frame from the selector's
 * nowPage. Creat fills points, FreashPosition lays them out and FreashPoint picks their sprites;
 * while the list is empty, the last two do nothing. The dot count is fixed when Creat runs, so a
 * later change of maxPage needs another Creat.
 */
#include "ui/controls/PagePoint1.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/PageSelect.h"

namespace game {

void PagePoint1::Start() {
    points.clear();
    Invoke("Creat", 0.1f);
}

void PagePoint1::Update() {
    if (freashPositionInRuntime) FreashPosition();
    FreashPoint();
}

void PagePoint1::Creat() {
    for (auto& p : points)
        if (p) engine::Object::Destroy(p->gameObject());
    points.clear();  // the destroyed dots would otherwise stay in the list and be drawn again
    if (!selector) {
        engine::Debug::LogError("PagePoint1 has no selector: " + gameObject()->name(), gameObject());
        return;
    }
    for (int i = 0; i < selector->maxPage; ++i) {
        engine::GameObject* dot = engine::GameObject::Create("point" + std::to_string(i));
        engine::RectTransform* rect = engine::RectTransform::Ensure(dot);
        // Zero is only a starting size: FreashPoint sets the native size on each Update.
        rect->set_sizeDelta({0.0f, 0.0f});
        rect->SetParent(transform(), false);
        rect->set_localScale({1.0f, 1.0f, 1.0f});
        points.emplace_back(dot->AddComponent<engine::Image>());
    }
    FreashPosition();
}

void PagePoint1::FreashPosition() {
    // With the default distances of 10 and 0, dot 2 sits at (20, 0) plus positionOffset.
    for (size_t i = 0; i < points.size(); ++i) {
        if (!points[i]) continue;
        const float fi = static_cast<float>(i);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(points[i]->transform()))
            rect->set_anchoredPosition(engine::Vector2{xDistance * fi, yDistance * fi} + positionOffset);
    }
}

void PagePoint1::FreashPoint() {
    if (points.empty()) return;
    // All dots are reset first, so the previous page needs no tracking; a page outside the list
    // leaves none highlighted.
    for (auto& p : points) {
        if (!p) continue;
        p->sprite = noChoosePoint;
        p->SetNativeSize();
    }
    if (!selector) return;
    const int page = selector->nowPage;
    if (page < 0 || page >= static_cast<int>(points.size()) || !points[static_cast<size_t>(page)]) return;
    points[static_cast<size_t>(page)]->sprite = choosePoint;
    points[static_cast<size_t>(page)]->SetNativeSize();
}

}  // namespace game
