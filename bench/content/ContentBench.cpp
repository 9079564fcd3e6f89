// Reading and copying object trees of 1,000 objects, and a single scene load of that size
// (targets: reading a template under 2 ms, the scene load under 4 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/ObjectTreeReader.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/SceneManager.h"

namespace {

constexpr int kObjects = 1000;
constexpr double kFrame = 1.0 / 60.0;

// The component each object of the test tree carries. Its fields give the reader a float, an int,
// a string and an object reference to fill, and Awake touches the reference so that the read is
// not optimized away.
struct Marker : engine::Behaviour {
    float speed = 0;
    int count = 0;
    std::string label;
    engine::Ref<engine::GameObject> owner;
    void Awake() override { benchmark::DoNotOptimize(owner.get()); }
};

// Has to run before any tree text is read, because the text names the component as "Bench.Marker".
// The runtime types go first, as Marker names Behaviour as its base.
void Register(engine::Engine& e) {
    engine::RegisterRuntimeTypes(e.types());
    e.types()
        .Type<Marker>("Bench.Marker")
        .Base<engine::Behaviour>()
        .Field("speed", &Marker::speed)
        .Field("count", &Marker::count)
        .Field("label", &Marker::label)
        .Field("owner", &Marker::owner);
}

// A root with 9 groups of 110 leaves, each object placed and carrying a Marker that refers to
// the root: 1,000 objects.
std::string TreeJson() {
    auto object = [](const std::string& name, int i, const std::string& children) {
        return "{\"name\": \"" + name + "\", \"transform\": {\"position\": [" + std::to_string(i) +
               ", 0, 1], \"rotation\": [0, 90, 0]}, \"components\": [{\"type\": \"Bench.Marker\", \"fields\": "
               "{\"speed\": 2.5, \"count\": " +
               std::to_string(i) + ", \"label\": \"node\", \"owner\": {\"ref\": 0}}}]" +
               (children.empty() ? "" : ", \"children\": [" + children + "]") + "}";
    };
    std::string groups;
    // The root takes 0, so counting starts at 1. Leaves are numbered before the group that holds
    // them: the first group's leaves are 1 to 110 and the group itself 111, and the ninth group
    // ends at 999.
    int n = 1;
    for (int g = 0; g < 9; ++g) {
        std::string leaves;
        for (int l = 0; l < 110; ++l) leaves += (l ? ", " : "") + object("Leaf", n++, "");
        groups += (g ? ", " : "") + object("Group", n++, leaves);
    }
    std::string root = object("Root", 0, groups);
    // Position 1 is just after the opening brace, so the text begins {"id": 0, "name": "Root".
    // That id is what every Marker's {"ref": 0} points to.
    return root.insert(1, "\"id\": 0, ");
}

const std::string& TemplateText() {
    // Built on the first call and kept, so later passes do not pay for joining the strings.
    static const std::string text = "{\"$template\": " + TreeJson() + "}";
    return text;
}

// Reads types from the current registry, so callers create the engine and call Register first. The
// results are dereferenced unchecked, which relies on the generated text being readable.
engine::ObjectTemplate MakeTemplate() {
    auto doc = engine::ObjectTreeReader::Parse(TemplateText(), "bench");
    engine::ObjectTreeReader reader("bench", engine::TypeRegistry::Current());
    return engine::ObjectTemplate("Tree", std::move(*reader.ReadTemplate((*doc)["$template"], "/$template")));
}

void BM_ReadTemplate1000(benchmark::State& state) {
    engine::Engine e;
    Register(e);
    for (auto _ : state) {
        // Each pass times both steps, parsing the text into a document and reading the template
        // out of it; no game objects are made.
        auto doc = engine::ObjectTreeReader::Parse(TemplateText(), "bench");
        engine::ObjectTreeReader reader("bench", e.types());
        auto tree = reader.ReadTemplate((*doc)["$template"], "/$template");
        benchmark::DoNotOptimize(tree->nodes.size());
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_ReadTemplate1000)->Unit(benchmark::kMillisecond);

void BM_InstantiateTemplate1000(benchmark::State& state) {
    engine::Engine e;
    Register(e);
    engine::ObjectTemplate tree = MakeTemplate();
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(&tree);
        // Removing the copy is left out of the time, and doing it in every pass keeps copies from
        // piling up and slowing later ones.
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        e.graph().FlushDestroys();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(tree.objectCount());
}
BENCHMARK(BM_InstantiateTemplate1000)->Unit(benchmark::kMillisecond);

void BM_InstantiateLive1000(benchmark::State& state) {
    engine::Engine e;
    Register(e);
    engine::ObjectTemplate tree = MakeTemplate();
    // The source is itself a live tree, made once before timing and kept for the whole run, so
    // this measures copying objects rather than a template.
    engine::GameObject* original = engine::Instantiate(&tree);
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(original);
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        e.graph().FlushDestroys();
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_InstantiateLive1000)->Unit(benchmark::kMillisecond);

// A single load of a 1,000-object scene from its file, replacing the previous one: reading,
// building, Awake, and destroying the scene it replaces.
void BM_LoadScene1000(benchmark::State& state) {
    // The process id in the name keeps two benchmark runs at the same time from sharing a folder.
    const std::string root = (std::filesystem::temp_directory_path() / ("bench_content_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(root + "/scenes");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything loads it. The scene files below rely on the same.
    std::ofstream(root + "/build.json") << "{\"scenes\": [\"A\", \"B\"]}";
    for (const char* name : {"A", "B"}) std::ofstream(root + "/scenes/" + name + ".json") << "{\"objects\": [" << TreeJson() << "]}";
    engine::Content::SetRoot(root);
    {
        engine::LogCapture quiet;  // "Loaded scene" lines
        // Lives only in this block, so the engine is gone before the content root is reset and the
        // folder deleted.
        engine::Engine e;
        Register(e);
        int i = 0;
        for (auto _ : state) {
            // Switches between scenes 0 and 1, that is A, B, A and so on, so from the second pass
            // each load replaces the other scene. The load is applied during the frame, which is
            // why Frame is timed with it.
            engine::SceneManager::LoadScene(i++ % 2);
            e.Frame(kFrame);
        }
    }
    engine::Content::SetRoot({});
    std::filesystem::remove_all(root);
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_LoadScene1000)->Unit(benchmark::kMillisecond);

}  // namespace
namespace {

// The same tree built in code, for comparison: what the object model itself costs.
void BM_BuildInCode1000(benchmark::State& state) {
    engine::Engine e;
    Register(e);
    for (auto _ : state) {
        auto* root = engine::GameObject::Create("Root");
        // The root stays inactive while the tree is put together and is switched on once it is
        // whole, so activation reaches all the objects together.
        root->SetActive(false);
        for (int g = 0; g < 9; ++g) {
            auto* grp = engine::GameObject::Create("Group");
            grp->transform()->SetParent(root->transform(), false);
            grp->AddComponent<Marker>()->owner = root;
            for (int l = 0; l < 110; ++l) {
                auto* leaf = engine::GameObject::Create("Leaf");
                leaf->transform()->SetParent(grp->transform(), false);
                leaf->AddComponent<Marker>()->owner = root;
            }
        }
        // Completes the count: 9 groups, 990 leaves and the root make 1,000 objects, each with a
        // Marker.
        root->AddComponent<Marker>();
        root->SetActive(true);
        state.PauseTiming();
        engine::Object::DestroyImmediate(root);
        e.graph().FlushDestroys();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildInCode1000)->Unit(benchmark::kMillisecond);

}  // namespace
