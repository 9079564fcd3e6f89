#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Scene.h"
#include "platform/runtime/BuildList.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/LoadSceneMode.h"
#include "platform/runtime/ObjectTree.h"
#include "platform/runtime/SceneLoadOperation.h"

namespace engine {

// The engine's scene loading. A plain load is applied at the end of the frame (phase 12),
// after deferred destruction; background loads read their file in the async phase (7), hold
// at 0.9 until activation is allowed, and are activated on a later frame, one at a time in
// the order asked.
class SceneLoader : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Scenes; }
    // The loader of the current engine (added on first use).
    static SceneLoader& Current();

    // False (with an error line) when the scene is not in the build list.
    bool Load(const std::string& name, LoadSceneMode mode);
    bool Load(int buildIndex, LoadSceneMode mode);
    // Nothing (with an error line) when the scene is not in the build list.
    std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name, LoadSceneMode mode);
    std::shared_ptr<SceneLoadOperation> LoadAsync(int buildIndex, LoadSceneMode mode);

    Event<Scene, LoadSceneMode>& sceneLoaded() { return sceneLoaded_; }
    // Read from content/build.json on first use.
    const BuildList& buildList();

    void OnAsyncLoads() override;
    void OnFrameEnd() override;

private:
    struct Request {
        std::string name;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<SceneLoadOperation> op;
        std::optional<ObjectTree> tree;
        int readOnFrame = -1;
    };

    std::optional<Request> MakeRequest(const std::string& name, int buildIndex, LoadSceneMode mode);
    static std::optional<ObjectTree> ReadScene(const std::string& name);
    void Apply(Request& request);

    std::optional<BuildList> buildList_;
    std::vector<Request> pending_;       // plain loads and activated single loads, for phase 12
    std::deque<Request> background_;
    Event<Scene, LoadSceneMode> sceneLoaded_;
};

}  // namespace engine
