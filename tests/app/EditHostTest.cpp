/*
 * Runs the scene editing host in-process on shipped levels and scenes and judges it by its exit
 * code, its log lines and the bytes it saves. A run goes one way: argument strings are parsed into
 * options, the options are moved into a host, and Run performs the commands and the save. Saved
 * files are compared byte for byte or read back through the game's own object tree reader. The
 * content root is static state shared by the whole process, so the tests that load content clear
 * it when they finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/EditHost.h"
#include "app/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/io/File.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/ObjectTreeBuilder.h"
#include "platform/runtime/ObjectTreeReader.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"

namespace game {
namespace {

namespace fs = std::filesystem;
// An absolute path from the source folder given at build time, so the tests do not depend on the
// working directory.
const std::string kContent = std::string(CARPARK_SOURCE_DIR) + "/content";

// Works on a private copy of Level1, so a run with --save can only overwrite the copy, and the
// shipped file stays usable as the reference to compare with.
class EditHostRun : public ::testing::Test {
protected:
    EditHostRun() {
        fs::copy_file(kContent + "/resources/Level/Level1.json", folder / "Level1.json");
        file = folder / "Level1.json";
    }
    // The root set by MaterialsAsTheGameLoads is static and would otherwise carry over into the
    // next test.
    ~EditHostRun() override { engine::Content::SetRoot({}); }

    // Wraps the given options as "file, options, --content folder" and returns the host's exit
    // code. The vector is taken by value, so these insertions never reach the caller's list.
    // Arguments that do not parse record a failure and give -1.
    int Edit(std::vector<std::string> args) {
        args.insert(args.begin(), file);
        args.insert(args.end(), {"--content", kContent});
        std::string error;
        auto options = EditHost::ParseArguments(args, error);
        EXPECT_TRUE(options) << error;
        // EXPECT_TRUE does not leave the function, and ASSERT_TRUE cannot be used where a value is
        // returned, so this return is what keeps the empty options from being dereferenced.
        if (!options) return -1;
        EditHost host(std::move(*options));
        return host.Run();
    }

    engine::testing::TempFolder folder;
    std::string file;
    engine::LogCapture log;
};

// Order and length both matter: three --add pairs and three --set pairs fill indices 0 to 11, and
// the --run pairs start at index 12, where the failing cases insert their extra arguments. The
// components must be added before their fields are set, and set before their commands run.
const std::vector<std::string> kReplaceWalls = {
    "--add", "Level1/Map:GameObjectSelector",
    "--add", "Level1/Map:SelectorRendererCondition",
    "--add", "Level1/Map:MaterialReplace",
    "--set", "Level1/Map:SelectorRendererCondition.expectMaterials=[{\"resource\": \"LevelMat/Wall\"}]",
    "--set", "Level1/Map:MaterialReplace.oldMaterials=[{\"resource\": \"LevelMat/Wall\"}]",
    "--set", "Level1/Map:MaterialReplace.newMaterials=[{\"resource\": \"LevelMat/Paving\"}]",
    "--run", "Level1/Map:GameObjectSelector.SearchType",
    "--run", "Level1/Map:SelectorRendererCondition.CullResult",
    "--run", "Level1/Map:MaterialReplace.Replace",
};

// The materials of the level's renderers, by object name, as the game loads the template.
std::map<std::string, std::string> MaterialsAsTheGameLoads(const std::string& file) {
    // The world has to exist and know the game's types before the reader is made, because the
    // reader is handed that world's type registry.
    engine::testing::World world;
    RegisterGameTypes(world.engine().types());
    engine::Content::SetRoot(kContent);
    auto text = engine::File::ReadAllText(file);
    auto doc = engine::ObjectTreeReader::Parse(*text, file);
    engine::ObjectTreeReader reader(file, world.engine().types());
    // A level file keeps its tree under "$template", so it goes through ReadTemplate and the
    // builder, unlike the scene files below, which go through ReadScene.
    auto tree = reader.ReadTemplate((*doc)["$template"], "/$template");
    EXPECT_TRUE(tree && reader.errorCount() == 0);
    std::map<std::string, std::string> out;
    // An empty map makes the caller's at() throw, so a level that cannot be read still fails the
    // test.
    if (!tree) return out;
    auto roots = engine::ObjectTreeBuilder::Build(*tree, {});
    world.Step(1);
    // The map is keyed by object name, so renderers that share a name collapse into one entry
    // holding the last one's material.
    for (engine::MeshRenderer* r : roots.front()->GetComponentsInChildren<engine::MeshRenderer>(true))
        out[r->gameObject()->name()] = engine::ResourceCache::Current().PathOf(r->sharedMaterial().get());
    // The message is streamed only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(world.log().Messages(engine::LogType::Error).empty()) << world.log().Messages(engine::LogType::Error).front();
    return out;
}

TEST_F(EditHostRun, ReplacesAMaterialAcrossALevelAndTheGameLoadsTheSavedFile) {
    const auto before = MaterialsAsTheGameLoads(file);
    // Guards against an empty success: if no wall used the old material, the replacement would
    // have nothing to change and the comparison below would still pass.
    ASSERT_EQ(before.at("WestWall"), "LevelMat/Wall");
    std::vector<std::string> args = kReplaceWalls;
    args.insert(args.end(), {"--out", folder / "Edited.json"});
    ASSERT_EQ(Edit(args), EditHost::kDone);
    EXPECT_TRUE(log.Contains("carpark-edit: Level1/Map:MaterialReplace.Replace", engine::LogType::Log));

    const auto after = MaterialsAsTheGameLoads(folder / "Edited.json");
    // Equal sizes together with at() for each earlier name prove that the edited level has the
    // same set of names, none lost and none added.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, material] : before)
        EXPECT_EQ(after.at(name), material == "LevelMat/Wall" ? "LevelMat/Paving" : material) << name;
    // With --out the result goes to the other file, and the input must keep its bytes.
    EXPECT_EQ(*engine::File::ReadAllText(file), *engine::File::ReadAllText(kContent + "/resources/Level/Level1.json"));

    // Saving again what was saved changes no byte.
    file = folder / "Edited.json";
    // Edit always reads the path in "file", so pointing it at the edited level makes that the
    // input. No command is given, which leaves only the load and the save to alter anything.
    ASSERT_EQ(Edit({"--out", folder / "Again.json"}), EditHost::kDone);
    EXPECT_EQ(*engine::File::ReadAllText(folder / "Again.json"), *engine::File::ReadAllText(file));
}

// Each case adds one fault to the otherwise working wall replacement and expects the failure code,
// its own error line and an untouched file. The file can be reused from case to case because no
// case may change it.
TEST_F(EditHostRun, AFailingCommandStopsTheRunAndSavesNothing) {
    struct Case { std::vector<std::string> extra; const char* line; } cases[] = {
        // One old material more than new ones: the range error stops the replacement.
        {{"--set", "Level1/Map:MaterialReplace.oldMaterials=[{\"resource\": \"LevelMat/Wall\"}, null]"},
         "MaterialReplace: no new material at index 1"},
        {{"--run", "Level1/Nowhere:GameObjectSelector.SearchType"}, "no object \"Level1/Nowhere\""},
        {{"--run", "Level1/Map:GameObjectSelector.Explode"}, "GameObjectSelector has no command Explode"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = kReplaceWalls;
        // The extra --set lands after the original ones, so its two old materials stand against a
        // single new one: index 0 has a partner and index 1 has none. An extra --run lands ahead
        // of the three good commands and fails first.
        args.insert(args.begin() + 12, c.extra.begin(), c.extra.end());  // before the commands run
        // Saving in place makes the byte comparison below meaningful, since a save after the
        // failure would overwrite this very file.
        args.push_back("--save");
        EXPECT_EQ(Edit(args), EditHost::kCommandFailed) << c.line;
        EXPECT_TRUE(log.Contains(c.line, engine::LogType::Error)) << c.line;
        EXPECT_TRUE(log.Contains("carpark-edit: nothing saved", engine::LogType::Error));
        EXPECT_EQ(*engine::File::ReadAllText(file), *engine::File::ReadAllText(kContent + "/resources/Level/Level1.json"));
        // Without this, the "nothing saved" line of one case would satisfy the check in the next.
        log.Clear();
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Every scene tool runs as a command on the development scene that carries them, and on the
// garage's own props; nothing fails and the dry run saves nothing.
TEST(EditHostContent, EveryToolRunsOnTheScenesThatCarryThem) {
    engine::LogCapture log;
    struct Run { const char* file; std::vector<std::string> commands; } runs[] = {
        {"content/dev/scenes/ToolsDemo.json",
         {"Tools:GameObjectSelector.SearchType", "Tools:SelectorNameCondition.CullResult",
          "Tools:SelectorTagAndLayerCondition.CullResult", "Tools:SelectorComponentCondition.CullResult",
          "Tools:SelectorTransformCondition.CullTranformLocalPositionX", "Tools:SelectorEditorFlagCondition.CullResultWithResearch",
          "Tools:SceneObjectPrefabList.SortPrefabList", "Tools/Renderers:GameObjectSelector.SearchType",
          "Tools/Renderers:SelectorRendererCondition.CullResult", "Tools/Renderers:SelectorMeshFilterCondition.CullResult",
          "Tools/Renderers:MaterialReplace.Replace", "Tools/Labels:SelectorTextCondition.CullResultWithResearch",
          "Tools/Pictures:SelectorImageCondition.CullResultWithResearch", "Terrain:TerrainDataViewer.FreshData",
          "Tools/Brush:zq_Group.Hide", "Tools/Brush:zq_Group.Freeze", "Tools/Splines:PathraSplineSelector.SearchChildrenSpline",
          "Tools/Splines/Roads/Road:PathraSplineCustom.Reset", "Tools/Splines/Roads/Road:PathraSplineCustom.CheckNearestPoint"}},
        {"content/scenes/Garage.json",
         {"Props:GameObjectSelector.SearchType", "Props:SelectorRendererCondition.CullResult",
          "Props:MaterialReplace.Replace", "Scenery:zq_Group.Creart0"}},
    };
    for (const Run& run : runs) {
        std::vector<std::string> args = {std::string(CARPARK_SOURCE_DIR) + "/" + run.file, "--content", kContent};
        // Each command becomes its own --run pair in listed order, which keeps an object's
        // SearchType ahead of the conditions that cull its result. Neither --out nor --save is
        // passed, so this is a dry run.
        for (const auto& c : run.commands) args.insert(args.end(), {"--run", c});
        std::string error;
        auto options = EditHost::ParseArguments(args, error);
        ASSERT_TRUE(options) << error;
        EditHost host(std::move(*options));
        EXPECT_EQ(host.Run(), EditHost::kDone) << run.file;
    }
    // The prefab list holds Pine twice: the one conflict is reported.
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{"ToolsError name Conflict with element index 2 and 3"}));
    engine::Content::SetRoot({});
}

// Dressing the garage's trees in one look and saving: the placeholders become variants under
// the group, the cache of loaded skin templates the game keeps at the top is left out, and
// the file reads cleanly.
TEST(EditHostContent, ASavedLookKeepsTheVariantsAndLeavesTheGamesCacheOut) {
    engine::LogCapture log;
    engine::testing::TempFolder folder;
    const std::string out = folder / "Garage.json";
    std::string error;
    auto options = EditHost::ParseArguments({std::string(CARPARK_SOURCE_DIR) + "/content/scenes/Garage.json", "--content",
                                             kContent, "--run", "Scenery:zq_Group.Creart0", "--out", out},
                                            error);
    ASSERT_TRUE(options) << error;
    {
        // The inner scope destroys the host before the saved file is read back and before a new
        // world is set up.
        EditHost host(std::move(*options));
        ASSERT_EQ(host.Run(), EditHost::kDone);
    }
    EXPECT_TRUE(log.Contains("\"SkinTemplates\", made by a command at the top of the scene, is not saved", engine::LogType::Log));
    auto text = engine::File::ReadAllText(out);
    ASSERT_TRUE(text);
    auto doc = engine::ObjectTreeReader::Parse(*text, out);
    ASSERT_TRUE(doc);
    std::vector<std::string> roots, trees;
    for (const auto& o : (*doc)["objects"].GetArray()) {
        // One pass gathers the names of all top-level objects and, for the Scenery group alone,
        // the names of its direct children.
        roots.emplace_back(o["name"].GetString());
        if (roots.back() == "Scenery")
            for (const auto& t : o["children"].GetArray()) trees.emplace_back(t["name"].GetString());
    }
    EXPECT_EQ(std::count(roots.begin(), roots.end(), "SkinTemplates"), 0);
    ASSERT_EQ(trees.size(), 6u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test:
    // "CityTree2" gives 0, while "OldCityTree" gives npos.
    for (const auto& t : trees) EXPECT_EQ(t.rfind("CityTree", 0), 0u) << t;
    engine::testing::World world;
    RegisterGameTypes(world.engine().types());
    engine::ObjectTreeReader reader(out, world.engine().types());
    EXPECT_TRUE(reader.ReadScene(*doc));
    EXPECT_EQ(reader.errorCount(), 0);
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The road levels are what the generator lays from their seeds (scripts/make_road.py): laying
// each again from its seed gives the shipped file byte for byte, twice over.
TEST(EditHostContent, ARoadLevelsSeedLaysItsShippedRoadAgain) {
    engine::LogCapture log;
    engine::testing::TempFolder folder;
    // Each level is paired with the seed it was laid from; another seed is not expected to give
    // the same bytes.
    const struct { int level, seed; } roads[] = {{12, 50}, {19, 1221}};
    for (const auto& road : roads) {
        const std::string name = "Level" + std::to_string(road.level);
        const std::string shipped = kContent + "/resources/Level/" + name + ".json";
        // Both passes start from the shipped file with a new host in the same process. Comparing
        // the second result too shows that nothing left behind by the first pass, such as the
        // state of a random generator, leaks into the road.
        for (const char* out : {"first.json", "second.json"}) {
            std::string error;
            auto options = EditHost::ParseArguments({shipped, "--content", kContent, "--seed", std::to_string(road.seed),
                                                     "--run", name + "/Road:RoadMapCreator.CrearWorld", "--out", folder / out},
                                                    error);
            ASSERT_TRUE(options) << error;
            EditHost host(std::move(*options));
            ASSERT_EQ(host.Run(), EditHost::kDone) << name;
        }
        EXPECT_EQ(*engine::File::ReadAllText(folder / "first.json"), *engine::File::ReadAllText(shipped)) << name;
        EXPECT_EQ(*engine::File::ReadAllText(folder / "second.json"), *engine::File::ReadAllText(shipped)) << name;
    }
    EXPECT_TRUE(log.Messages(engine::LogType::Error).empty()) << log.Messages(engine::LogType::Error).front();
    engine::Content::SetRoot({});
}

TEST(EditHostArguments, ASeedIsAWholeNumber) {
    std::string error;
    EXPECT_EQ(EditHost::ParseArguments({"a.json", "--seed", "42"}, error)->seed, 42);
    // "4x" and "1.5" both start with a valid number, so a parser that stopped at the first odd
    // character would accept them as 4 and 1. The whole text has to be consumed.
    for (const char* bad : {"4x", "", "1.5"}) {
        EXPECT_FALSE(EditHost::ParseArguments({"a.json", "--seed", bad}, error)) << bad;
    }
}

}  // namespace
}  // namespace game
