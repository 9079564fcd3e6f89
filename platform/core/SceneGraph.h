#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

// What behaviours ask of the frame loop: routines and method-name timers. The engine
// implements it; the object model only forwards.
class BehaviourServices {
public:
    virtual ~BehaviourServices() = default;
    virtual RoutineHandle StartRoutine(Behaviour& owner, Routine routine) = 0;
    virtual void StopRoutine(Behaviour& owner, RoutineHandle handle) = 0;
    virtual void Invoke(Behaviour& owner, std::string_view method, float delay, float rate) = 0;
    virtual void CancelInvoke(Behaviour& owner, std::string_view method) = 0;  // "" cancels all
    virtual bool IsInvoking(const Behaviour& owner, std::string_view method) const = 0;
    // The owner's routines stopped for good (destroyed, deactivated, told to stop them all):
    // their frames, and whatever their locals hold, go now.
    virtual void StopAllRoutines(const Behaviour& /*owner*/) {}
};

struct SceneData {
    int handle = 0;
    std::string name;
    std::string path;
    int buildIndex = -1;
    bool loaded = true;
    std::vector<GameObject*> roots;
};

// Owns every game object and every scene's root list, and runs the object lifecycle:
// Awake/OnEnable on creation and activation, Start on the next frame, the per-frame phase
// lists, and destruction (deferred to the end of the frame, or immediate). The frame loop
// calls the Run* phases in its order.
class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    // The graph of the running engine; a process-wide one when no engine is running.
    static SceneGraph& Current();
    static void SetCurrent(SceneGraph* graph);

    // Scenes. Handle 1 is the scene of objects kept across loads; a graph starts with one
    // empty active scene named "Untitled".
    int CreateScene(std::string name, std::string path = {}, int buildIndex = -1);
    SceneData* FindScene(int handle);
    const SceneData* FindScene(int handle) const;
    SceneData* FindSceneByName(std::string_view name);
    int activeScene() const { return activeScene_; }
    bool SetActiveScene(int handle);
    int keptScene() const { return kKeptScene; }
    // Loaded scenes in load order (the kept-across-loads scene last).
    std::vector<SceneData*> LoadedScenes();
    // Destroys the scene's objects now (with their callbacks) and forgets the scene.
    void UnloadScene(int handle);
    void MoveGameObjectToScene(GameObject* go, int handle);
    void DontDestroyOnLoad(Object* obj);

    // Destroys every object of every scene now, with their callbacks (engine shutdown).
    void Clear();

    // Objects.
    GameObject* CreateGameObject(std::string name);
    void Destroy(Object* obj, float delay);
    void DestroyImmediate(Object* obj);
    // Every object of the loaded scenes, roots in scene order, each tree depth first.
    void ForEachGameObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true);
    size_t objectCount() const { return owned_.size(); }

    // Lifecycle entry points used by the object model.
    Component* Attach(GameObject& go, std::unique_ptr<Component> component);
    void SetActive(GameObject& go, bool value);
    void SetEnabled(Behaviour& b, bool value);
    void Reparent(Transform& child, Transform* newParent);
    void RefreshActivation(GameObject& go);
    // Stops every routine of `b` for good.
    void StopRoutinesOf(Behaviour& b);

    // Phases, called by the frame loop.
    void BeginFrame(int frame) { frame_ = frame; }
    int frame() const { return frame_; }
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void RunOnGUI();
    void AdvanceDelayedDestroys(float scaledDelta);
    void FlushDestroys();

    BehaviourServices* services() const { return services_; }
    void set_services(BehaviourServices* s) { services_ = s; }

    // The behaviours whose Awake is running now, outermost first: an Awake that makes
    // objects can start other Awakes inside it.
    const std::vector<Behaviour*>& awakening() const { return awakening_; }

    // Editor mode (the scene-editing host): the game's behaviours are data being edited, so
    // none of their hooks run (no Awake, OnEnable, Start, updates, OnDisable or OnDestroy),
    // and Destroy takes effect at once. Engine components (renderers, colliders) still join
    // and leave their systems. Play mode is the default.
    bool editorMode() const { return editorMode_; }
    void set_editorMode(bool value) { editorMode_ = value; }

    // Calls `fn` and logs what it throws, so one failing component never stops the frame.
    template <class Fn>
    static void Guard(const Object* context, const char* hook, Fn&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogFailure(context, hook, e.what());
        } catch (...) {
            LogFailure(context, hook, nullptr);
        }
    }

private:
    // `what` is null for an exception that is not a std::exception.
    static void LogFailure(const Object* context, const char* hook, const char* what);

    static constexpr int kKeptScene = 1;
    enum PhaseList { kUpdateList, kLateUpdateList, kFixedUpdateList, kOnGUIList, kPhaseListCount };

    std::vector<Ref<GameObject>> FlipActivity(GameObject& root, bool active);
    void Activate(GameObject& go);
    void Deactivate(GameObject& go);
    void RunAwake(Behaviour& b);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    template <class Hook>
    void RunList(PhaseList list, Hook hook);
    void Compact(PhaseList list);
    void DestroyGameObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void RemoveFromRoots(GameObject& go);
    void AddToRoots(GameObject& go, int scene);
    void ReleaseGraveyard();

    std::vector<std::unique_ptr<SceneData>> scenes_;
    int nextSceneHandle_ = kKeptScene + 1;
    int activeScene_ = 0;

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<std::unique_ptr<Object>> graveyard_;

    struct PendingStart {
        Ref<Behaviour> behaviour;
        int frame;
    };
    std::vector<PendingStart> pendingStarts_;
    std::vector<Behaviour*> lists_[kPhaseListCount];
    bool dirty_[kPhaseListCount] = {};

    struct DelayedDestroy {
        Ref<Object> target;
        float remaining;
    };
    std::vector<DelayedDestroy> delayed_;
    std::vector<Ref<Object>> destroyQueue_;

    std::vector<Behaviour*> awakening_;
    BehaviourServices* services_ = nullptr;
    int frame_ = 0;
    bool editorMode_ = false;
};

}  // namespace engine
