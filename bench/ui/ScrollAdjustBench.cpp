// Cost of one frame of a 1,000-row scroll list watched by its adjuster: the adjuster's range
// check and bar fade, the scroll view's own step and the layout check. "AtRest" leaves the
// content where it rests (target: under 0.1 ms a frame); "Pulled" holds it past the far end,
// so the out-of-range timer runs every frame.
#include <benchmark/benchmark.h>

#include "platform/core/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/scroll/ScrollRectAdjust.h"

namespace {

using namespace engine;

RectTransform* Child(const char* name, RectTransform* parent) {
    RectTransform* rt = RectTransform::Ensure(GameObject::Create(name));
    rt->SetParent(parent, false);
    return rt;
}

// A 500-high view over a column of 1,000 rows. The constructor builds it and lays it out once, so
// the benchmarks time only the frames that follow.
struct List {
    ScrollRect* scroll;
    RectTransform* content;
    game::ScrollRectAdjust* adjust;
    List() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform* view = Child("List", static_cast<RectTransform*>(canvas->transform()));
        view->set_sizeDelta({600, 500});
        content = Child("Content", view);
        // Both anchors and the pivot are (0.5, 1), so anchoredPosition moves the content without
        // stretching it with the view.
        content->set_anchorMin({0.5f, 1});
        content->set_anchorMax({0.5f, 1});
        content->set_pivot({0.5f, 1});
        auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 4;
        column->childForceExpandHeight = false;
        // The preset stays outside the column and serves as the size sample for
        // CaculateLayoutSize. Its height of 60 must match the rows': 1,000 x 60 plus 999 gaps of 4
        // comes to 63,996.
        auto* preset = GameObject::Create("Row")->AddComponent<LayoutElement>();
        preset->set_minHeight(60);
        for (int r = 0; r < 1000; ++r) {
            RectTransform* row = Child("row", content);
            row->gameObject()->AddComponent<Image>();
            row->gameObject()->AddComponent<LayoutElement>()->set_minHeight(60);
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        game::ScrollRectAdjust::CaculateLayoutSize(1000, column, preset, *scroll);
        adjust = view->gameObject()->AddComponent<game::ScrollRectAdjust>();
        adjust->GetItems();
        adjust->autoHideScrollbarCanvasGroup = view->gameObject()->AddComponent<CanvasGroup>();
        LayoutRebuilder::RebuildAll();
    }
    // Calls the three steps directly, not through Engine::Frame, so nothing else of a frame is
    // timed. Layout comes last, so it sees what the adjuster and the scroll view changed in the
    // same frame.
    void Frame() {
        adjust->Update();
        scroll->LateUpdate();
        LayoutRebuilder::RebuildAll();
    }
};

void BM_ScrollAdjustAtRest(benchmark::State& state) {
    Engine e;
    List list;
    for (auto _ : state) list.Frame();
    state.counters["rows"] = 1000;
}
BENCHMARK(BM_ScrollAdjustAtRest)->Unit(benchmark::kMicrosecond);

void BM_ScrollAdjustPulled(benchmark::State& state) {
    Engine e;
    List list;
    // Chosen once, outside the timing. CheckOutRange runs before the range is read: if it returns
    // false, the position is 50 beyond the range's y, for instance 1,050 for a y of 1,000; if
    // true, 0 is used.
    const float far = list.adjust->CheckOutRange() ? 0.0f : list.adjust->contentVerticalPositionRange.y + 50.0f;
    for (auto _ : state) {
        // Position and auto-hide time are set again before every frame, so an iteration does not
        // depend on where the last one left the content.
        list.content->set_anchoredPosition({0, far});
        list.adjust->ResetAutoHideTimeLeft();
        list.Frame();
    }
    state.counters["rows"] = 1000;
}
BENCHMARK(BM_ScrollAdjustPulled)->Unit(benchmark::kMicrosecond);

}  // namespace
