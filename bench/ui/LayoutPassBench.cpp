// Cost of the per-frame layout check over 1,000 laid-out elements. "Settled" repeats it over
// unchanged content (target: under 0.05 ms, nothing is laid out); "Changing" alters the
// spacing of every group before each check, so every element is placed anew (target: under
// 0.6 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace {

using namespace engine;

RectTransform* Child(const char* name, RectTransform* parent) {
    RectTransform* rt = RectTransform::Ensure(GameObject::Create(name));
    rt->SetParent(parent, false);
    return rt;
}

// A scroll list: a fitted column of 100 rows, each a row of 9 sized images (1,000 elements).
struct List {
    RectTransform* content;
    // Holds the column first, then the 100 rows: 101 groups whose spacing BM_LayoutPassChanging
    // rewrites. The pointers are borrowed, as List never deletes the components.
    std::vector<HorizontalOrVerticalLayoutGroup*> groups;
    List() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        content = Child("content", static_cast<RectTransform*>(canvas->transform()));
        content->set_sizeDelta({900, 100});
        auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->spacing = 4;
        column->childForceExpandHeight = false;
        // The fitter takes the height from the column's preferred size, so the 100 given to
        // set_sizeDelta is only a starting value.
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        groups.push_back(column);
        for (int r = 0; r < 100; ++r) {
            RectTransform* row = Child("row", content);
            auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
            h->spacing = 2;
            h->padding = {4, 4, 2, 2};
            groups.push_back(h);
            for (int c = 0; c < 9; ++c) {
                RectTransform* cell = Child("cell", row);
                cell->gameObject()->AddComponent<Image>();
                auto* le = cell->gameObject()->AddComponent<LayoutElement>();
                le->set_preferredWidth(80);
                // Heights run from 40 for c = 0 to 48 for c = 8, so the last cell of a row is the
                // tallest.
                le->set_preferredHeight(40 + c);
            }
        }
    }
};

void BM_LayoutPassSettled(benchmark::State& state) {
    Engine e;
    List list;
    // One rebuild before the loop does the first layout untimed; without it the first iteration
    // would measure placing the whole list.
    LayoutRebuilder::RebuildAll();
    for (auto _ : state) LayoutRebuilder::RebuildAll();
    // A fixed label, not a count taken from the layout: 100 rows plus 100 x 9 cells.
    state.counters["elements"] = 1000;
}
BENCHMARK(BM_LayoutPassSettled)->Unit(benchmark::kMicrosecond);

void BM_LayoutPassChanging(benchmark::State& state) {
    Engine e;
    List list;
    float spacing = 2;
    for (auto _ : state) {
        // The first pass writes 3, which differs from the column's 4 and the rows' 2; after that
        // the value flips between 2 and 3. Both are exact as floats, so the == test holds.
        spacing = spacing == 2 ? 3 : 2;
        for (auto* g : list.groups) g->spacing = spacing;
        LayoutRebuilder::RebuildAll();
    }
    state.counters["elements"] = 1000;
}
BENCHMARK(BM_LayoutPassChanging)->Unit(benchmark::kMicrosecond);

// The same flip of spacing as in BM_LayoutPassChanging, but one grid places 1,000 cells directly
// instead of 101 nested groups.
void BM_GridPassChanging(benchmark::State& state) {
    Engine e;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* content = Child("grid", static_cast<RectTransform*>(canvas->transform()));
    content->set_sizeDelta({1000, 100});
    auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
    // Ten cells of 90 with nine gaps take 918 at spacing 2 and 927 at spacing 3; an eleventh would
    // need 1,010 or 1,020. The width of 1,000 has room for ten either way, so the flip does not
    // change how many fit.
    grid->cellSize = {90, 60};
    content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 1000; ++i) Child("cell", content)->gameObject()->AddComponent<Image>();
    float spacing = 2;
    for (auto _ : state) {
        spacing = spacing == 2 ? 3 : 2;
        grid->spacing = {spacing, spacing};
        LayoutRebuilder::RebuildAll();
    }
    state.counters["elements"] = 1000;
}
BENCHMARK(BM_GridPassChanging)->Unit(benchmark::kMicrosecond);

}  // namespace

