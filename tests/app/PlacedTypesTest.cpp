#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/DevTypes.h"
#include "app/GameTypes.h"
#include "platform/core/CoreTypes.h"
#include "platform/core/TypeRegistry.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(CARPARK_SOURCE_DIR) / "content";

// Game components that no content file places, each with its reason. A type that ships is
// placed in content/ outside content/dev/; add a line here only when no screen can hold it.
const std::map<std::string, std::string> kNotPlaced = {
    // Created at run time, found or made by name.
    {"Main", "the data singleton, created on first use under the object name \"Main\""},
    {"TimeManager", "the time-scale singleton, created on first use"},
    {"LumetraSington", "the analytics wrapper, created by the ad hub at start-up"},
    {"AppVersionAction", "the run-once version actions, created by the ad hub at start-up"},
    // Bases and static holders: placed only through the classes built on them.
    {"MissionNode", "base of the mission nodes"},
    {"EasyPrefabExData", "base of the mission nodes: their node data"},
    {"SDKComponent", "base of every component the ad hub calls back"},
    {"PromotSystem.PromotItem", "base of the house windows"},
    {"AnalyticsEvent", "static analytics helpers, and a base"},
    {"VexDataExtensions", "static helpers over the data records"},
    {"MobileScreenshot.TextureUtility", "static image helpers of the screenshot service"},
    {"PageSelect", "base of the pagers (its page number only)"},
    {"SettingPanel", "the settings row's template must carry SettingPanelW (the top bar colours it); this one has no behaviour"},
    {"PointerListener", "added in code by the driving controls that follow buttons on other objects"},
    {"SelectorCondition", "base of the object selector's conditions"},
    {"PathraSplineMeshMaker", "base of the spline makers: the fence and plane makers are placed"},
    {"Steering", "base of the steering behaviours (its force is zero)"},
    {"Vehicle", "base of the moving agent: a plain one sums forces nobody moves by, the animals carry AILocomotion"},
    {"Tessaly.Widget.Widget", "base of the panels: each panel template carries its own kind"},
    {"PromotSystem.PromotScrollList", "base of the promotion lists: the templates carry its two kinds"},
};

// Game components whose screens come with the work that builds them: placed or not, they
// pass; drop a line once its placement lands.
const std::map<std::string, std::string> kNotYetShipped = {
};

// Game components shown only on development scenes (content/dev/): samples, demos and test
// panels the shipped screens have no place for.
const std::set<std::string> kDevOnly = {
    "MessageBoxDemo", "SceneLoading", "SceneLoadingList", "DropDownItem", "DropDownItemElement", "Dontde",
    "SoundSettingAudioInfoViewer", "RectTransformInfoViewer", "AnchorLocalPosition",
    "ScreenResolutionManager", "TweenSaver",
    "ScrollableText",  // the ad test scene's console
    // The helicopter and the on-foot character, with their cameras and controls, stay trials.
    "Airscrew", "CameraTest", "CarCameraCtrl", "Ctrl", "FixToTarget", "Helicopter", "HelicopterAudioCtrl",
    "MoveCharactor", "OrthoCameraSetter", "Player", "RotateFollow",
};

// Scene tools: carpark-edit runs them as commands on the files it edits, never in play. Each
// stands on the development scene the editor's tests run them on.
const fs::path kToolsScene = kContent / "dev" / "scenes" / "ToolsDemo.json";
const std::set<std::string> kEditorTools = {
    "TerrainDataViewer", "MultiplePrefabsManager", "SceneObjectPrefabList", "SceneObjectPrefabReplace",
    "SelectorComponentCondition", "SelectorEditorFlagCondition", "SelectorImageCondition",
    "SelectorMeshFilterCondition", "SelectorNameCondition", "SelectorTagAndLayerCondition",
    "SelectorTextCondition", "SelectorTransformCondition", "zq_Object", "zq_ObjectContainer",
    "PathraSplineCustom", "PathraSplineSelector",
};

std::string Demangled(const std::type_index& type) {
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : type.name();
    std::free(out);
    return name;
}

// The game's own component types of a registry (engine types are placed by the game's
// screens as needed and are not listed).
std::set<std::string> GameComponents(const engine::TypeRegistry& registry) {
    std::set<std::string> names;
    for (const engine::TypeInfo* t : registry.All()) {
        if (!t->factory || t->isRecord) continue;  // abstract, a record or a data asset
        if (Demangled(t->cppType).rfind("game::", 0) != 0) continue;
        names.insert(t->name);
    }
    return names;
}

void CollectPlaced(const nlohmann::json& node, std::set<std::string>& placed) {
    if (node.is_object()) {
        if (auto it = node.find("components"); it != node.end() && it->is_array())
            for (const auto& c : *it)
                if (c.is_object() && c.contains("type") && c["type"].is_string()) placed.insert(c["type"]);
        for (const auto& [key, value] : node.items()) CollectPlaced(value, placed);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectPlaced(value, placed);
    }
}

void CollectPlacedIn(const fs::path& file, std::set<std::string>& placed) {
    std::ifstream in(file);
    CollectPlaced(nlohmann::json::parse(in, nullptr, false), placed);
}

// Component types placed by the content files under a folder (scenes and templates alike).
std::set<std::string> PlacedUnder(const fs::path& folder, const fs::path& skip = {}) {
    std::set<std::string> placed;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!skip.empty() && entry.path().string().rfind(skip.string(), 0) == 0) continue;
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        CollectPlacedIn(entry.path(), placed);
    }
    return placed;
}

// Every component the game registers is in the game: placed by a shipped scene or template,
// or (samples and demos) by a development scene, or named above with its reason.
TEST(PlacedTypes, EveryRegisteredComponentIsPlacedSomewhere) {
    engine::TypeRegistry game;
    engine::RegisterCoreTypes(game);
    RegisterGameTypes(game);
    engine::TypeRegistry dev;
    engine::RegisterCoreTypes(dev);
    RegisterGameTypes(dev);
    RegisterDevTypes(dev);
    const std::set<std::string> shippedTypes = GameComponents(game);
    const std::set<std::string> allTypes = GameComponents(dev);

    const std::set<std::string> shipped = PlacedUnder(kContent, kContent / "dev");
    const std::set<std::string> devPlaced = PlacedUnder(kContent / "dev");
    std::set<std::string> onToolsScene;
    CollectPlacedIn(kToolsScene, onToolsScene);
    for (const std::string& type : allTypes) {
        SCOPED_TRACE(type);
        const bool devLibrary = !shippedTypes.count(type);
        if (kNotYetShipped.count(type)) continue;
        if (kEditorTools.count(type)) {
            EXPECT_TRUE(onToolsScene.count(type)) << "not on the scene the editor's tests run the tools on";
            continue;
        }
        if (kNotPlaced.count(type)) {
            EXPECT_FALSE(shipped.count(type) || devPlaced.count(type)) << "placed now: drop it from the list";
        } else if (devLibrary || kDevOnly.count(type)) {
            EXPECT_TRUE(devPlaced.count(type)) << "no development scene places it";
            EXPECT_FALSE(shipped.count(type)) << "a development class in shipped content";
        } else {
            EXPECT_TRUE(shipped.count(type))
                << "no shipped scene or template places it: place it, or name it in one of the lists above";
        }
    }
    for (const auto& [type, reason] : kNotPlaced) EXPECT_TRUE(allTypes.count(type)) << type << ": not registered";
    for (const std::string& type : kDevOnly) EXPECT_TRUE(allTypes.count(type)) << type << ": not registered";
    for (const std::string& type : kEditorTools) EXPECT_TRUE(allTypes.count(type)) << type << ": not registered";
    for (const auto& [type, reason] : kNotYetShipped) EXPECT_TRUE(allTypes.count(type)) << type << ": not registered";
}

}  // namespace
}  // namespace game
