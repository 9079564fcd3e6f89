/*
 * Builds a throwaway game on disk for tests of scene changes. The constructor registers the
 * component types, writes the build list, the scenes and the template as JSON, then points the
 * content root at the temporary folder. Enter goes through SceneManager and one world step, after
 * which Active and Changer read back the result. The content root and the cleared statics belong
 * to the whole process, so two of these objects must not be alive at once.
 */
#pragma once

#include <fstream>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/World.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"
#include "shell/ShellTypes.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "shell/scenes/ShellSceneTypes.h"

namespace game::scenes_test {

// A small game of its own: scenes "Cover", "Garage", "Loading" and "ingame" in a temporary
// content folder, the "changer" template, and a loading scene whose Loading settings each
// test picks. The statics of the scene change start empty in every test.
class SceneFlowWorld {
public:
    // `loadingFields` is pasted unquoted into Loading.json, so it must be a complete JSON object.
    explicit SceneFlowWorld(const std::string& loadingFields = R"({"isAsync": true})", bool withChanger = true) {
        auto& types = world.engine().types();
        engine::RegisterRuntimeTypes(types);
        engine::RegisterTweenTypes(types);
        engine::RegisterRenderTypes(types);
        engine::RegisterUiTypes(types);
        RegisterShellTypes(types);
        RegisterShellSceneTypes(types);

        Write("build.json", R"({"scenes": ["Cover", "Garage", "Loading", "ingame"]})");
        // Each of these scenes holds one object named after it, as in {"objects": [{"name":
        // "Cover"}]}.
        for (const char* name : {"Cover", "Garage", "ingame"})
            Write(std::string("scenes/") + name + ".json", std::string(R"({"objects": [{"name": ")") + name + "\"}]}");
        Write("scenes/Loading.json", R"({"objects": [
            {"name": "Loading", "components": [{"type": "Loading", "fields": )" + loadingFields + R"(}]},
            {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "Image", "id": "bar"}]}]})");
        if (withChanger)
            Write("resources/changer.json", R"({"$template": {"name": "changer", "components": [{"type": "ChangeScene"}]}})");
        engine::Content::SetRoot(content.path().string());
        ResetStatics();
    }
    ~SceneFlowWorld() {
        // Runs before the members are destroyed, so the root is cleared while the folder still
        // exists.
        engine::Content::SetRoot({});
        ResetStatics();
    }

    // Loads `name` and runs the frame that applies it.
    void Enter(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        world.Step(1);
    }
    std::string Active() const { return engine::SceneManager::GetActiveScene().name(); }
    // Null both when no object has that name and when the object lacks the component.
    ChangeScene* Changer() const {
        engine::GameObject* go = engine::GameObject::Find("changer");
        return go ? go->GetComponent<ChangeScene>() : nullptr;
    }
    double Now() { return world.engine().time().realtime; }

    // Declared before `world` and so destroyed after it: the folder outlives the engine that reads
    // from it.
    engine::testing::TempFolder content;
    engine::testing::World world;

private:
    void Write(const std::string& relative, const std::string& text) {
        auto path = content.path() / relative;
        // An ofstream does not create missing folders, so they are made first.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    static void ResetStatics() {
        ChangeScene::lastSceneName.clear();
        Loading::loadName.clear();
        Loading::fadeToScene = nullptr;
    }
};

}  // namespace game::scenes_test
