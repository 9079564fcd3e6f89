// The promotion lists at the size of a full more-games grid: filling and sizing a grid of 100
// games from scratch (the pool clones its views, each view is filled and the content sized;
// target: median under 1 ms), and one frame of the 100 filled views as they keep their
// pictures in step with the downloads.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "promotion/PromotSystemManagers.h"
#include "promotion/lists/PromotScrollList.h"
#include "promotion/windows/PromotDetailFillItem.h"
#include "tests/promotion/PromotFixtureGames.h"

namespace {

using namespace game::PromotSystem;
using engine::RectTransform;
using test_support::PromotFixtureGames;

RectTransform* Child(engine::testing::World& world, const char* name, RectTransform* parent) {
    RectTransform* rt = RectTransform::Ensure(world.Create(name));
    if (parent) rt->SetParent(parent, false);
    return rt;
}

// The "Games" tab's grid: three columns of 340 x 300 views, each with an icon slot, and a
// manager that reaches no server, so the views bind their icons' loaders.
PromotScrollList* Grid(engine::testing::World& world) {
    PromotSystemManagers::_instance = PromotFixtureGames::OfflineManager(world);
    RectTransform* view = Child(world, "List", nullptr);
    view->set_sizeDelta({1180, 520});
    RectTransform* content = Child(world, "Content", view);
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    RectTransform* items = Child(world, "Items", content);
    items->gameObject()->AddComponent<engine::GridLayoutGroup>()->spacing = {40, 30};
    RectTransform* model = Child(world, "GameView", items);
    auto* cell = model->gameObject()->AddComponent<engine::LayoutElement>();
    cell->set_minWidth(340);
    cell->set_minHeight(300);
    auto* fill = model->gameObject()->AddComponent<PromotDetailFillItem>();
    fill->imageInfos.resize(1);
    fill->imageInfos[0].resourceType = PromotResourceType::Icon;
    fill->imageInfos[0].image = Child(world, "Icon", model)->gameObject()->AddComponent<engine::Image>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    auto* list = view->gameObject()->AddComponent<PromotScrollList>();
    list->GetItems();
    list->itemPrefab = fill;
    return list;
}

PromotGameList Games() {
    PromotGameList games;
    for (int i = 0; i < 100; ++i) games.push_back(PromotFixtureGames::Game(std::to_string(i), {PromotResourceType::Icon}));
    return games;
}

void BM_PromotGridFillAndSize(benchmark::State& state) {
    engine::testing::TempFolder data;
    engine::Application::SetPersistentDataPath(data.path().string());
    const PromotGameList games = Games();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::testing::World>();
        PromotScrollList* list = Grid(*world);
        state.ResumeTiming();
        list->SetInfos(&games);
        benchmark::DoNotOptimize(list->items.size());
        state.PauseTiming();
        PromotSystemManagers::_instance = nullptr;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["games"] = 100;
}
BENCHMARK(BM_PromotGridFillAndSize)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PromotGridFrame(benchmark::State& state) {
    engine::testing::TempFolder data;
    engine::Application::SetPersistentDataPath(data.path().string());
    engine::testing::World world;
    PromotScrollList* list = Grid(world);
    const PromotGameList games = Games();
    list->SetInfos(&games);
    world.Step(1);
    for (auto _ : state) world.Step(1);
    state.counters["views"] = static_cast<double>(list->items.size());
    PromotSystemManagers::_instance = nullptr;
}
BENCHMARK(BM_PromotGridFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
