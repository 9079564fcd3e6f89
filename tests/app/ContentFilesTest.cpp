#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "shell/scenes/Loading.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/testing/World.h"
#include "platform/io/File.h"
#include "platform/runtime/BuildList.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTreeReader.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "platform/ui/EventSystem.h"

namespace engine::game_content_tests {
namespace {

namespace fs = std::filesystem;

// The game's own content folder, with every library's types: every scene of the build list loads, every resource loads
// (templates are instantiated), every settings file is JSON; not one error line, so no
// reference is left unresolved.
class GameContent : public ::testing::Test {
protected:
    GameContent() {
        Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        game::RegisterGameTypes(world.engine().types());
    }
    ~GameContent() override { Content::SetRoot({}); }

    std::string Root() const { return std::string(CARPARK_SOURCE_DIR) + "/content"; }
    testing::World world;
};

TEST_F(GameContent, EveryBuildSceneLoads) {
    auto list = BuildList::Read(Root() + "/build.json");
    ASSERT_TRUE(list);
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->NameAt(1), "Cover");
    for (int i = 0; i < list->count(); ++i) {
        SCOPED_TRACE(list->NameAt(i));
        // The loading scene is entered with a target, as the game always enters it.
        if (list->NameAt(i) == "Loading") game::Loading::loadName = "Garage";
        SceneManager::LoadScene(i);
        world.Step(1);
        EXPECT_EQ(SceneManager::GetActiveScene().name(), list->NameAt(i));
        EXPECT_TRUE(world.log().Contains("Loaded scene " + list->NameAt(i), LogType::Log));
        // Dialogs kept across loads (the more-games list, the exit dialog) may show over any
        // scene; without the scene's own event system their buttons take no tap.
        EventSystem* events = EventSystem::current();
        EXPECT_TRUE(events && events->gameObject()->scene() == SceneManager::GetActiveScene())
            << "no event system of its own";
    }
    for (const auto& e : world.log().Messages(LogType::Error)) ADD_FAILURE() << e;
}

TEST_F(GameContent, EveryFileLoads) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Root())) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), Root());
        const std::string top = rel.begin()->string();
        SCOPED_TRACE(rel.string());
        ++files;
        if (top == "resources") {
            fs::path resource = fs::relative(entry.path(), Root() + "/resources");
            resource.replace_extension();
            Object* asset = Resources::Load(resource.string());
            EXPECT_NE(asset, nullptr);
            if (auto* t = dynamic_cast<ObjectTemplate*>(asset)) {
                EXPECT_NE(Instantiate(t), nullptr);
            }
        } else if (top == "scenes") {
            auto text = File::ReadAllText(entry.path().string());
            ASSERT_TRUE(text);
            auto doc = ObjectTreeReader::Parse(*text, entry.path().string());
            ASSERT_TRUE(doc);
            ObjectTreeReader reader(entry.path().string(), world.engine().types());
            EXPECT_TRUE(reader.ReadScene(*doc));
        } else if (entry.path().extension() == ".json") {
            auto text = File::ReadAllText(entry.path().string());
            ASSERT_TRUE(text);
            EXPECT_TRUE(ObjectTreeReader::Parse(*text, entry.path().string()));
        }
    }
    EXPECT_GT(files, 0);
    for (const auto& e : world.log().Messages(LogType::Error)) ADD_FAILURE() << e;
}

// A canvas that scales with the screen without naming the size it was laid out for falls
// back to the engine's 800x600 at a half match: wide layouts then spill off a 4:3 phone and
// sit smaller than the HUD on a 20:9 one.
void CollectUnsizedScalers(const nlohmann::json& node, const std::string& file, std::vector<std::string>& out) {
    if (node.is_object()) {
        auto comps = node.find("components");
        if (comps != node.end() && comps->is_array())
            for (const auto& c : *comps)
                if (c.is_object() && c.value("type", "") == "CanvasScaler") {
                    const auto fields = c.value("fields", nlohmann::json::object());
                    if (fields.value("uiScaleMode", "") == "ScaleWithScreenSize" && !fields.contains("referenceResolution"))
                        out.push_back(file + ": " + node.value("name", "?"));
                }
        for (const auto& [key, value] : node.items()) CollectUnsizedScalers(value, file, out);
    } else if (node.is_array()) {
        for (const auto& value : node) CollectUnsizedScalers(value, file, out);
    }
}

TEST_F(GameContent, EveryShippedScreenCanvasNamesItsLayoutSize) {
    std::vector<std::string> unsized;
    for (const auto& entry : fs::recursive_directory_iterator(Root())) {
        const fs::path rel = fs::relative(entry.path(), Root());
        if (!entry.is_regular_file() || entry.path().extension() != ".json" || rel.begin()->string() == "dev") continue;
        std::ifstream in(entry.path());
        CollectUnsizedScalers(nlohmann::json::parse(in, nullptr, false), rel.string(), unsized);
    }
    for (const std::string& canvas : unsized) ADD_FAILURE() << canvas;
}

// The root is the explicit one, else the environment's, else the content folder found above
// the executable (this test's lies inside the build folder of the repository).
TEST(ContentRoot, ExplicitThenEnvironmentThenSearchUpwards) {
    const char* saved = std::getenv("CARPARK_CONTENT_DIR");
    const std::string restore = saved ? saved : "";
    ::setenv("CARPARK_CONTENT_DIR", "/from/environment", 1);
    Content::SetRoot("/explicit");
    EXPECT_EQ(Content::Root(), "/explicit");
    Content::SetRoot({});
    EXPECT_EQ(Content::Root(), "/from/environment");
    ::unsetenv("CARPARK_CONTENT_DIR");
    Content::SetRoot({});
    EXPECT_TRUE(fs::exists(fs::path(Content::Root()) / "build.json")) << Content::Root();
    EXPECT_EQ(Content::ScenePath("Cover"), Content::Root() + "/scenes/Cover.json");
    if (saved) ::setenv("CARPARK_CONTENT_DIR", restore.c_str(), 1);
    Content::SetRoot({});
}

}  // namespace
}  // namespace engine::game_content_tests
