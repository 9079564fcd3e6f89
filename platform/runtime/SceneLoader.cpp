/*
 * Turns load calls into requests checked against the build list and applies them at set points of
 * the frame. Plain loads go straight to pending_, which OnFrameEnd empties. Background loads queue
 * in background_, where OnAsyncLoads reads the file, waits until activation is allowed, then
 * applies an additive scene on the spot or passes a single one on to pending_. Both paths meet in
 * Apply, which creates the scene, builds its objects, completes the operation if there is one and
 * raises sceneLoaded.
 */
#include "platform/runtime/SceneLoader.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/File.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/ObjectTreeBuilder.h"
#include "platform/runtime/ObjectTreeReader.h"

namespace engine {

SceneLoader& SceneLoader::Current() { return Engine::Current().AddSystem<SceneLoader>(); }

const BuildList& SceneLoader::buildList() {
    // A failed read is cached as a default BuildList, so the file is tried once per loader.
    if (!buildList_) {
        auto read = Content::ReadBuildList();
        buildList_ = read ? std::move(*read) : BuildList();
    }
    return *buildList_;
}

std::optional<SceneLoader::Request> SceneLoader::MakeRequest(const std::string& name, int buildIndex,
                                                             LoadSceneMode mode) {
    const BuildList& list = buildList();
    Request r;
    r.mode = mode;
    // An index of 0 or more wins over the name. An empty name also comes here, with the -1 that
    // by-name callers pass, and an empty answer from NameAt means there is no such scene.
    if (buildIndex >= 0 || name.empty()) {
        r.name = list.NameAt(buildIndex);
        r.buildIndex = buildIndex;
        if (r.name.empty()) {
            Debug::LogError("Cannot load scene " + std::to_string(buildIndex) + ": the build list (" +
                            Content::BuildListPath() + ") has " + std::to_string(list.count()) + " scenes");
            return std::nullopt;
        }
    } else {
        r.name = name;
        r.buildIndex = list.IndexOf(name);
        if (r.buildIndex < 0) {
            Debug::LogError("Cannot load scene \"" + name + "\": it is not in the build list (" +
                            Content::BuildListPath() + ")");
            return std::nullopt;
        }
    }
    return r;
}

bool SceneLoader::Load(const std::string& name, LoadSceneMode mode) {
    auto r = MakeRequest(name, -1, mode);
    if (!r) return false;
    pending_.push_back(std::move(*r));
    return true;
}

bool SceneLoader::Load(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0) {
        Debug::LogError("Cannot load scene " + std::to_string(buildIndex) + ": a build index is 0 or more");
        return false;
    }
    auto r = MakeRequest({}, buildIndex, mode);
    if (!r) return false;
    pending_.push_back(std::move(*r));
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(const std::string& name, LoadSceneMode mode) {
    auto r = MakeRequest(name, -1, mode);
    if (!r) return nullptr;
    r->op = std::make_shared<SceneLoadOperation>(r->name, mode);
    // Copied before the request moves into the queue, because the move takes r's pointer with it.
    auto op = r->op;
    background_.push_back(std::move(*r));
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0) {
        Debug::LogError("Cannot load scene " + std::to_string(buildIndex) + ": a build index is 0 or more");
        return nullptr;
    }
    auto r = MakeRequest({}, buildIndex, mode);
    if (!r) return nullptr;
    r->op = std::make_shared<SceneLoadOperation>(r->name, mode);
    auto op = r->op;
    background_.push_back(std::move(*r));
    return op;
}

std::optional<ObjectTree> SceneLoader::ReadScene(const std::string& name) {
    std::string file = Content::ScenePath(name);
    auto text = File::ReadAllText(file);
    if (!text) return std::nullopt;
    auto doc = ObjectTreeReader::Parse(*text, file);
    if (!doc) return std::nullopt;
    ObjectTreeReader reader(file, TypeRegistry::Current());
    return reader.ReadScene(*doc);
}

// Handles the front request alone, so scenes activate in the order asked. A file read on frame 10
// with activation allowed shows 0.9 on frame 10 and activates on frame 11; if activation is held
// and then allowed on frame 15, it activates on frame 16 at the soonest.
void SceneLoader::OnAsyncLoads() {
    const int frame = Engine::Current().time().frameCount;
    while (!background_.empty()) {
        Request& front = background_.front();
        // A readOnFrame of -1 marks a file not yet read; setting it keeps the read from being
        // repeated while the request waits at the front.
        if (front.readOnFrame < 0) {
            front.readOnFrame = frame;
            front.tree = ReadScene(front.name);
            front.op->SetProgress(0.9f);
            if (!front.tree) {  // nothing to load: the operation ends, the scenes stay
                front.op->Complete();
                background_.pop_front();
                continue;
            }
        }
        const bool activate = front.op->allowSceneActivation() && frame > front.readOnFrame &&
                              frame > front.op->allowedOnFrame_;
        if (!activate) return;  // later loads wait behind a held one
        // Moved out before the pop, which would leave the front reference dangling. The queue is
        // then already in order when Apply raises sceneLoaded, whose handlers may ask for more
        // loads.
        Request request = std::move(front);
        background_.pop_front();
        if (request.mode == LoadSceneMode::Single) {
            pending_.push_back(std::move(request));  // replaces the scenes at the frame's end
        } else {
            Apply(request);
        }
    }
}

void SceneLoader::OnFrameEnd() {
    // Loads asked for while applying these wait for the next frame's end.
    auto due = std::move(pending_);
    pending_.clear();
    for (Request& r : due) {
        // Activated background loads arrive with their tree; plain loads read theirs here. If
        // there is no tree the request is dropped and the current scenes stay.
        if (!r.tree) r.tree = ReadScene(r.name);
        if (!r.tree) {
            if (r.op) r.op->Complete();
            continue;
        }
        Apply(r);
    }
}

// Needs request.tree to hold a value; both callers check this first.
void SceneLoader::Apply(Request& request) {
    SceneGraph& graph = SceneGraph::Current();
    int handle = graph.CreateScene(request.name, "scenes/" + request.name + ".json", request.buildIndex);
    if (request.mode == LoadSceneMode::Single) {
        // Active first: what the old scenes' OnDisable and OnDestroy create belongs to the
        // incoming scene, not to one that is going away.
        graph.SetActiveScene(handle);
        // Handles are gathered before any unload, so the walk over the loaded scenes has ended
        // when UnloadScene changes them. The kept scene is left out, as its objects outlive a
        // Single load.
        std::vector<int> old;
        for (SceneData* scene : graph.LoadedScenes())
            if (scene->handle != handle && scene->handle != graph.keptScene()) old.push_back(scene->handle);
        for (int h : old) graph.UnloadScene(h);
        // The fixed steps start afresh with the scene, so that a scene plays out the same
        // whatever frames came before it (a replayed drive lands where it landed before).
        Engine::Current().time().fixedAccumulator = 0.0;
    }
    Placement placement;
    placement.scene = handle;
    ObjectTreeBuilder::Build(*request.tree, placement);
    Debug::Log("Loaded scene " + request.name);
    // The operation completes once the objects are built and before sceneLoaded is raised.
    if (request.op) request.op->Complete();
    sceneLoaded_.Invoke(Scene(handle), request.mode);
}

}  // namespace engine
