/*
 * Turns drags into a page number and moves the content to that page. OnPointerDown notes the page
 * at the start, OnDrag moves the content and works out the nearest page, and OnEndDrag may turn
 * one page more for a flick. Update does the gliding towards nowPage and pauses while draging is
 * set, so the two do not both move the content.
 */
#include "levels/select/SelectType1.h"

#include <charconv>
#include <string>

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "platform/ui/PointerEventData.h"

namespace game {

void SelectType1::Awake() {
    screenScale = 800.0f / static_cast<float>(engine::Screen::width());
    // The resting place of page 0, from which the drag limits, page numbers and glide targets are
    // measured.
    if (rectTransfrom) oldAnchoredPosition = rectTransfrom->anchoredPosition();
}

void SelectType1::Start() { ReadSavedPage(); }

void SelectType1::ReadSavedPage() {
    if (savedPageRead_) return;
    savedPageRead_ = true;
    std::string text = engine::Prefs::GetString("nowLevel", "0");
    int level = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogWarning("SelectType1: the saved level \"" + text + "\" is no number; page 0 is shown",
                                  gameObject());
        level = 0;
    }
    // A saved level of 23 gives page 2.
    nowPage = level / 10;
}

int SelectType1::ClampPage(int page) const { return engine::Mathf::Clamp(page, 0, engine::Mathf::Max(maxPage - 1, 0)); }

void SelectType1::OnPointerDown(engine::PointerEventData&) { oldPage = nowPage; }

void SelectType1::OnDrag(engine::PointerEventData& eventData) {
    if (!rectTransfrom || pageDistance == 0.0f) return;
    engine::Vector2 position = rectTransfrom->anchoredPosition();
    engine::Vector2 offset = position - oldAnchoredPosition;
    // Content moves to negative offsets as pages go up, hence the minus: an offset of -1300 at a
    // distance of 1280 rounds to -1, so page 1. The position is the one before this event's step.
    if (moveX) nowPage = ClampPage(-engine::Mathf::RoundToInt(offset.x / pageDistance));
    if (moveY) nowPage = ClampPage(-engine::Mathf::RoundToInt(offset.y / pageDistance));

    engine::Vector2 step = eventData.delta * (moveScale * screenScale);
    if (moveX) position.x += step.x;
    if (moveY) position.y += step.y;
    if (fixLimit) {
        // The limit is the last page's offset: 3 pages at 1280 allow offsets from -2560 to 0.
        float lowest = -pageDistance * static_cast<float>(engine::Mathf::Max(maxPage - 1, 0));
        if (moveX) position.x = oldAnchoredPosition.x + engine::Mathf::Clamp(position.x - oldAnchoredPosition.x, lowest, 0.0f);
        if (moveY) position.y = oldAnchoredPosition.y + engine::Mathf::Clamp(position.y - oldAnchoredPosition.y, lowest, 0.0f);
    }
    rectTransfrom->set_anchoredPosition(position);
    draging = eventData.dragging;
    vec = eventData.delta;
}

void SelectType1::OnEndDrag(engine::PointerEventData&) {
    draging = false;
    // A drag that already changed the page is not given a flick on top, which would skip a page.
    // Otherwise the last drag delta decides: 60 against a threshold of 50 goes back one page, -60
    // goes forward one.
    if (nowPage != oldPage) return;
    if (moveX) {
        if (vec.x > movePageByDragSpeed) nowPage -= 1;
        else if (vec.x < -movePageByDragSpeed) nowPage += 1;
    }
    if (moveY) {
        if (vec.y > movePageByDragSpeed) nowPage -= 1;
        else if (vec.y < -movePageByDragSpeed) nowPage += 1;
    }
    nowPage = ClampPage(nowPage);
}

void SelectType1::Update() {
    if (draging || !rectTransfrom) return;
    engine::Vector2 target = oldAnchoredPosition;
    float shift = pageDistance * static_cast<float>(nowPage);
    if (moveX) target.x -= shift;
    else if (moveY) target.y -= shift;
    // The step is a share of the distance left, so the glide slows as it nears the page: speed 5
    // at 0.02 seconds per frame covers a tenth of it.
    float t = moveSpeed * engine::Time::deltaTime();
    rectTransfrom->set_anchoredPosition(engine::Vector2::Lerp(rectTransfrom->anchoredPosition(), target, t));
}

}  // namespace game
