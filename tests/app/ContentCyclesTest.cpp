// Content whose references lead back to themselves: scenes that load with an error line and
// run on, instead of recursing until the stack gives out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "levels/select/LevelListMaker.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/ObjectTreeBuilder.h"
#include "platform/runtime/ObjectTreeReader.h"
#include "platform/testing/World.h"
#include "ui/tabs/CompositieWidget.h"

namespace game {
namespace {

// Copies the template it is told of from its Awake.
struct InstantiatesOnAwake : engine::Behaviour {
    static inline const engine::ObjectTemplate* original = nullptr;
    void Awake() override {
        if (original) engine::Instantiate(original);
    }
};

class ContentCycles : public ::testing::Test {
protected:
    ContentCycles() { RegisterGameTypes(world.engine().types()); }

    std::optional<engine::ObjectTree> Read(const std::string& text) {
        auto doc = engine::ObjectTreeReader::Parse(text, "cycle.json");
        if (!doc) return std::nullopt;
        engine::ObjectTreeReader reader("cycle.json", world.engine().types());
        return reader.ReadScene(*doc);
    }
    // Builds the scene's objects as a scene load does, then runs frames.
    void Load(const std::string& text) {
        auto tree = Read(text);
        ASSERT_TRUE(tree);
        engine::ObjectTreeBuilder::Build(*tree, {});
        world.Step(3);
    }
    size_t CountNamed(const std::string& prefix) {
        size_t n = 0;
        for (auto* go : engine::GameObject::FindObjectsOfType<engine::Transform>(true))
            if (go->gameObject()->name().rfind(prefix, 0) == 0) ++n;
        return n;
    }

    engine::testing::World world;
};

TEST_F(ContentCycles, AGridWhoseTileIsItselfMakesNoCopyOfItself) {
    // A grid maker that copies its own object: each copy's maker would copy the copy.
    Load(R"({"objects": [{"name": "Grid", "id": "g", "components": [{"type": "LevelListMaker",
            "fields": {"copyLevel": {"ref": "g"}, "autoMaker": true, "makeNumber": 30}}]}]})");
    EXPECT_TRUE(world.log().Contains("\"Grid\" holds the component whose Awake asks to copy it",
                                     engine::LogType::Error));
    EXPECT_LE(CountNamed("Grid"), 1u);
}

TEST_F(ContentCycles, TwoGridsThatCopyEachOtherStopAtTheFirstRoundTrip) {
    Load(R"({"objects": [
        {"name": "A", "id": "a", "components": [{"type": "LevelListMaker",
            "fields": {"copyLevel": {"ref": "b"}, "autoMaker": true, "makeNumber": 3}}]},
        {"name": "B", "id": "b", "components": [{"type": "LevelListMaker",
            "fields": {"copyLevel": {"ref": "a"}, "autoMaker": true, "makeNumber": 3}}]}]})");
    EXPECT_TRUE(world.log().Contains("holds the component whose Awake asks to copy it", engine::LogType::Error));
    EXPECT_LT(CountNamed("A") + CountNamed("B"), 10u);
}

TEST_F(ContentCycles, AGridAsksForAtMostTenThousandTiles) {
    engine::GameObject* grid = world.Create("Grid");
    auto* maker = grid->AddComponent<LevelListMaker>();
    maker->copyLevel = world.Create("Tile");
    maker->copyLevel->transform()->SetParent(grid->transform(), false);
    EXPECT_EQ(maker->MakeList(2'000'000'000).size(), static_cast<size_t>(LevelListMaker::kMaxTiles));
    EXPECT_TRUE(world.log().Contains("2000000000 tiles asked for; making 10000", engine::LogType::Error));
}

TEST_F(ContentCycles, AWidgetUpdateListThatLeadsBackSkipsTheWayBack) {
    // One composite naming itself, and two naming each other.
    Load(R"({"objects": [
        {"name": "Self", "components": [{"type": "Tessaly.Widget.CompositieWidget", "id": "s",
            "fields": {"autoUpdateWidgets": [{"ref": "s"}]}}]},
        {"name": "A", "components": [{"type": "Tessaly.Widget.CompositieWidget", "id": "a",
            "fields": {"autoUpdateWidgets": [{"ref": "b"}]}}]},
        {"name": "B", "components": [{"type": "Tessaly.Widget.CompositieWidget", "id": "b",
            "fields": {"autoUpdateWidgets": [{"ref": "a"}]}}]}]})");
    for (const char* name : {"Self", "A", "B"})
        EXPECT_TRUE(world.log().Contains(std::string(name) + " -> autoUpdateWidgets leads back to itself",
                                         engine::LogType::Error))
            << name;
    // Said once, not every frame.
    const size_t errors = world.log().Count(engine::LogType::Error);
    world.Step(5);
    EXPECT_EQ(world.log().Count(engine::LogType::Error), errors);
}

TEST_F(ContentCycles, ATemplateWhoseCopyInstantiatesItIsCopiedOnce) {
    world.engine().types().Type<InstantiatesOnAwake>("InstantiatesOnAwake").Base<engine::Behaviour>();
    auto tree = Read(R"({"objects": [{"name": "Spawner", "components": [{"type": "InstantiatesOnAwake"}]}]})");
    ASSERT_TRUE(tree);
    // As a component whose resource field names its own template file would.
    engine::ObjectTemplate spawner("Spawner", *tree);
    InstantiatesOnAwake::original = &spawner;
    EXPECT_TRUE(engine::Instantiate(&spawner));
    InstantiatesOnAwake::original = nullptr;
    EXPECT_TRUE(world.log().Contains("Instantiate: \"Spawner\" is being copied already", engine::LogType::Error));
    EXPECT_EQ(CountNamed("Spawner"), 1u);
    world.Step(3);
}

// Every reference field of every registered component, pointed at its own object (or at the
// component itself, or its transform, whichever the field takes), in a live object and in a
// copy of it: three frames run, whatever the component makes of it.
TEST_F(ContentCycles, EveryReferenceFieldPointingAtItsOwnObjectRunsOn) {
    const engine::TypeRegistry& types = world.engine().types();
    int tried = 0;
    for (const engine::TypeInfo* type : types.All()) {
        if (type->isRecord || !type->factory) continue;
        std::vector<const engine::FieldInfo*> refs;
        for (const engine::FieldInfo* field : type->AllFields())
            if (field->writeRef && !field->writeShared &&
                (field->kind == engine::FieldKind::ObjectRef || field->elementKind == engine::FieldKind::ObjectRef))
                refs.push_back(field);
        if (refs.empty()) continue;
        SCOPED_TRACE(type->name);
        engine::GameObject* go = world.Create(type->name);
        go->SetActive(false);
        engine::Component* c = go->AddComponent(type->factory());
        ASSERT_TRUE(c);
        for (const engine::FieldInfo* field : refs) {
            void* slot = field->address(*c);
            if (field->kind == engine::FieldKind::List) {
                if (!field->listResize || !field->listElement) continue;
                field->listResize(slot, 1);
                slot = field->listElement(slot, 0);
            }
            if (!field->writeRef(slot, go) && !field->writeRef(slot, c)) field->writeRef(slot, go->transform());
        }
        go->SetActive(true);
        engine::Instantiate(go);
        // Some components remove their own object (a running road marker does at once).
        const engine::Ref<engine::GameObject> held(go);
        world.Step(3);
        if (held) engine::Object::DestroyImmediate(held.get());
        ++tried;
    }
    EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace game
