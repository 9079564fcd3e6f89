/*
 * Owns the game objects it creates, groups their roots into scenes and drives behaviours from
 * Awake to OnDestroy. State flags are generally set before user callbacks run, and liveness is
 * checked again afterwards, because a callback may create, disable or destroy objects. A behaviour
 * gets Awake, OnEnable and, in a later frame, Start; only then does it enter the phase lists that
 * the Run methods walk. Outside editor mode Destroy merely queues, and FlushDestroys does the
 * teardown. Retired objects stay allocated in graveyard_ until ReleaseGraveyard, so raw pointers
 * copied before a callback can still be asked whether they are alive.
 */
#include "platform/core/SceneGraph.h"

#include <algorithm>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

// Returned by reference so that SetCurrent and the destructor can assign through it.
SceneGraph*& CurrentGraph() {
    static SceneGraph* current = nullptr;
    return current;
}

// Visits `root` and its descendants in pre-order; `visit` returns false to skip a subtree.
template <class Visit>
void WalkSubtree(GameObject& root, Visit visit) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (!visit(*go)) continue;
        const auto& kids = go->transform()->children();
        // Children are pushed last to first so that the first is popped first. With children A and
        // B, B is pushed before A, and A's whole subtree is visited before B.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
}

std::vector<GameObject*> Subtree(GameObject& root) {
    std::vector<GameObject*> out;
    WalkSubtree(root, [&](GameObject& go) {
        out.push_back(&go);
        return true;
    });
    return out;
}

// The static_cast relies on isBehaviour() being true only for real Behaviours; a null component
// passes through as null.
Behaviour* AsBehaviour(Component* c) { return c && c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr; }

// Holds Refs rather than pointers, so a callback may add or remove components while the caller
// loops, and an entry destroyed meanwhile reads as empty.
std::vector<Ref<Component>> Snapshot(const GameObject& go) {
    std::vector<Ref<Component>> out;
    out.reserve(go.components().size());
    for (const auto& c : go.components()) out.emplace_back(c.get());
    return out;
}

}  // namespace

SceneGraph::SceneGraph() {
    // The kept scene has to be in scenes_ before CreateScene is called, because CreateScene
    // inserts in front of the last element.
    auto kept = std::make_unique<SceneData>();
    kept->handle = kKeptScene;
    kept->name = "DontDestroyOnLoad";
    scenes_.push_back(std::move(kept));
    activeScene_ = CreateScene("Untitled");
}

SceneGraph::~SceneGraph() {
    SceneGraph* previous = CurrentGraph();
    CurrentGraph() = this;  // callbacks during teardown must see this graph
    Clear();
    // Frees whatever is still owned after the bounded passes in Clear.
    owned_.clear();
    // Puts the earlier current graph back, or null when this graph was the current one, so the
    // pointer never outlives its graph.
    CurrentGraph() = previous == this ? nullptr : previous;
}

void SceneGraph::Clear() {
    // Callbacks may create objects while others go; a few passes catch those too.
    for (int pass = 0; pass < 8 && !owned_.empty(); ++pass) {
        for (auto& scene : scenes_) {
            // Works on a copy because destroying a root removes it from scene->roots. A root
            // already destroyed by an earlier callback fails the alive check and is skipped.
            auto roots = scene->roots;
            for (GameObject* go : roots)
                if (go->alive()) DestroyGameObjectNow(*go);
        }
    }
    pendingStarts_.clear();
    delayed_.clear();
    destroyQueue_.clear();
    ReleaseGraveyard();
}

SceneGraph& SceneGraph::Current() {
    // Without a graph set, callers share one static graph that is built on first use.
    if (SceneGraph* g = CurrentGraph()) return *g;
    static SceneGraph fallback;
    return fallback;
}

// Stores the pointer without taking ownership; null makes Current go back to its fallback graph.
void SceneGraph::SetCurrent(SceneGraph* graph) { CurrentGraph() = graph; }

void SceneGraph::LogFailure(const Object* context, const char* hook, const char* what) {
    if (what) Debug::LogError(std::string(hook) + " failed: " + what, context);
    else Debug::LogError(std::string(hook) + " failed with an unknown exception", context);
}

void SceneGraph::RunAwake(Behaviour& b) {
    // Awake can attach or activate further behaviours, whose own Awake then runs nested inside
    // this one. The vector therefore works as a stack, with the innermost running behaviour last.
    awakening_.push_back(&b);
    Guard(&b, "Awake", [&b] { b.Awake(); });
    awakening_.pop_back();
}

// ---- scenes ----

int SceneGraph::CreateScene(std::string name, std::string path, int buildIndex) {
    auto scene = std::make_unique<SceneData>();
    scene->handle = nextSceneHandle_++;
    scene->name = std::move(name);
    scene->path = std::move(path);
    scene->buildIndex = buildIndex;
    // Read before the insertion, which moves the pointer out of scene.
    int handle = scene->handle;
    // The kept scene stays last in load order.
    scenes_.insert(scenes_.end() - 1, std::move(scene));
    return handle;
}

SceneData* SceneGraph::FindScene(int handle) {
    for (auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

const SceneData* SceneGraph::FindScene(int handle) const {
    for (const auto& s : scenes_)
        if (s->handle == handle) return s.get();
    return nullptr;
}

// Never returns the kept scene. When several scenes share a name, the earliest in load order wins.
SceneData* SceneGraph::FindSceneByName(std::string_view name) {
    for (auto& s : scenes_)
        if (s->handle != kKeptScene && s->name == name) return s.get();
    return nullptr;
}

bool SceneGraph::SetActiveScene(int handle) {
    if (handle == kKeptScene || !FindScene(handle)) {
        Debug::LogError("SetActiveScene: the scene is not loaded or cannot be active");
        return false;
    }
    activeScene_ = handle;
    return true;
}

// The result includes the kept scene, as its last entry.
std::vector<SceneData*> SceneGraph::LoadedScenes() {
    std::vector<SceneData*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

void SceneGraph::UnloadScene(int handle) {
    if (handle == kKeptScene) return;
    // Callbacks of the objects going may create objects in this scene (when it is the active
    // one); a few passes take those too, and any still left move to another scene rather than
    // belong to none.
    for (int pass = 0; pass < 8; ++pass) {
        // Looked up again on each pass, since a callback may have unloaded this very scene.
        SceneData* scene = FindScene(handle);
        if (!scene || scene->roots.empty()) break;
        auto roots = scene->roots;
        for (GameObject* go : roots)
            if (go->alive()) DestroyGameObjectNow(*go);
    }
    SceneData* scene = FindScene(handle);
    if (!scene) return;
    if (!scene->roots.empty()) {
        Debug::LogError("Unloading scene " + scene->name + ": its objects kept creating objects; " +
                        std::to_string(scene->roots.size()) + " move to the active scene");
        auto left = scene->roots;
        int target = activeScene_;
        // When the scene going away is itself the active one, the leftovers need another ordinary
        // scene, and a new one is created if none exists.
        if (target == handle) {
            target = 0;
            for (auto& s : scenes_)
                if (s->handle != kKeptScene && s->handle != handle) target = s->handle;
            if (!target) target = CreateScene("Untitled");
        }
        for (GameObject* go : left) {
            RemoveFromRoots(*go);
            AddToRoots(*go, target);
        }
    }
    scenes_.erase(std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->handle == handle; }));
    // The first ordinary scene in load order takes over as active. If there is none, activeScene_
    // stays 0 and AddToRoots creates a scene when an object next needs one.
    if (activeScene_ == handle) {
        activeScene_ = 0;
        for (auto& s : scenes_)
            if (s->handle != kKeptScene) {
                activeScene_ = s->handle;
                break;
            }
    }
}

// Finds the list through sceneHandle_, so it must run before AddToRoots overwrites that handle. An
// object that is not in the list is left as it is.
void SceneGraph::RemoveFromRoots(GameObject& go) {
    if (SceneData* scene = FindScene(go.sceneHandle_)) {
        auto& roots = scene->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &go), roots.end());
    }
}

void SceneGraph::AddToRoots(GameObject& go, int handle) {
    SceneData* scene = FindScene(handle);
    // An unknown handle falls back to the active scene, and if that does not exist either, a new
    // scene is created and made active. An object thus always ends up in some scene.
    if (!scene) {
        if (!FindScene(activeScene_)) activeScene_ = CreateScene("Untitled");
        scene = FindScene(activeScene_);
    }
    scene->roots.push_back(&go);
    // Descendants carry the scene handle too, although only the root is listed in the scene.
    for (GameObject* o : Subtree(go)) o->sceneHandle_ = scene->handle;
}

void SceneGraph::MoveGameObjectToScene(GameObject* go, int handle) {
    if (!IsAlive(go)) return;
    if (go->transform()->parent()) {
        Debug::LogError("MoveGameObjectToScene: only root objects can change scene", go);
        return;
    }
    if (!FindScene(handle)) {
        Debug::LogError("MoveGameObjectToScene: the scene is not loaded", go);
        return;
    }
    // Both refusals come before this point, so a failed move changes nothing.
    RemoveFromRoots(*go);
    AddToRoots(*go, handle);
}

void SceneGraph::DontDestroyOnLoad(Object* obj) {
    if (!IsAlive(obj)) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    // Only roots can change scene, so keeping a child or a component keeps the entire hierarchy it
    // belongs to.
    go = go->transform()->root()->gameObject();
    if (go->sceneHandle_ != kKeptScene) MoveGameObjectToScene(go, kKeptScene);
}

// ---- objects ----

GameObject* SceneGraph::CreateGameObject(std::string name) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    // The Transform is linked by hand, without Attach, and has to be in place before AddToRoots,
    // whose subtree walk reads go->transform().
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = go;
    go->transform_ = transform.get();
    go->components_.push_back(std::move(transform));
    owned_.emplace(go, std::move(owned));
    AddToRoots(*go, activeScene_);
    return go;
}

void SceneGraph::ForEachGameObject(const std::function<void(GameObject&)>& visit, bool includeInactive) {
    std::function<void(GameObject&)> walk = [&](GameObject& go) {
        // Descendants of an inactive object are inactive as well, so the whole branch can be
        // skipped.
        if (!includeInactive && !go.activeInHierarchy_) return;
        visit(go);
        for (Transform* child : go.transform()->children()) walk(*child->gameObject());
    };
    for (auto& scene : scenes_) {
        // The copy lets visit create or destroy root objects without disturbing this loop.
        auto roots = scene->roots;
        for (GameObject* go : roots)
            if (go->alive()) walk(*go);
    }
}

// Takes ownership of the component. On an inactive object it is only stored, and its Awake waits
// until Activate reaches it; on a destroyed object it is freed and null is returned.
Component* SceneGraph::Attach(GameObject& go, std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    if (!go.alive()) {
        Debug::LogError("AddComponent on a destroyed object");
        return nullptr;
    }
    Component* c = component.get();
    c->gameObject_ = &go;
    go.components_.push_back(std::move(component));
    go.handled_ |= c->phases_;
    if (go.activeInHierarchy_) {
        // Awake may destroy the component or deactivate its object, so both are checked again
        // before OnEnable.
        Ref<Component> ref(c);
        // Set before Awake runs, so a nested activation cannot awaken the component twice.
        c->awoken_ = true;
        if (auto* b = AsBehaviour(c)) {
            if (!editorMode_) RunAwake(*b);
            if (ref && b->enabled_ && go.activeInHierarchy_) EnableBehaviour(*b);
        } else {
            c->OnActivated();
        }
    }
    return c;
}

void SceneGraph::SetActive(GameObject& go, bool value) {
    if (go.activeSelf_ == value) return;
    go.activeSelf_ = value;
    RefreshActivation(go);
}

void SceneGraph::RefreshActivation(GameObject& go) {
    Transform* parent = go.transform()->parent();
    // An object counts as active only when its own flag and every ancestor's are on. Turning on a
    // child below an inactive parent therefore changes activeSelf_ alone and runs no callbacks.
    bool should = go.activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (should == go.activeInHierarchy_) return;
    if (should) Activate(go);
    else Deactivate(go);
}

std::vector<Ref<GameObject>> SceneGraph::FlipActivity(GameObject& root, bool active) {
    // Flags first, for the whole subtree, so callbacks see a consistent hierarchy. Objects
    // whose own flag is off keep their subtree inactive.
    std::vector<Ref<GameObject>> changed;
    WalkSubtree(root, [&](GameObject& go) {
        // An object already in the wanted state has a subtree that needs no change from this flip,
        // so the walk does not go below it.
        if (go.activeInHierarchy_ == active || (active && !go.activeSelf_)) return false;
        go.activeInHierarchy_ = active;
        changed.emplace_back(&go);
        return true;
    });
    return changed;
}

void SceneGraph::Activate(GameObject& root) {
    root.transform()->OnHierarchyChanged();
    for (auto& ref : FlipActivity(root, true)) {
        if (!ref) continue;
        for (auto& cref : Snapshot(*ref)) {
            // An earlier callback may have destroyed or deactivated this object, in which case its
            // remaining components must not be enabled.
            if (!ref || !ref->activeInHierarchy_) break;
            Component* c = cref.get();
            if (!c) continue;
            auto* b = AsBehaviour(c);
            if (!c->awoken_) {
                c->awoken_ = true;
                if (b && !editorMode_) RunAwake(*b);
            }
            // The component may have been destroyed by its own Awake just above.
            if (!cref) continue;
            if (b) {
                if (b->enabled_) EnableBehaviour(*b);
            } else {
                c->OnActivated();
            }
        }
    }
}

void SceneGraph::Deactivate(GameObject& root) {
    root.transform()->OnHierarchyChanged();
    for (auto& ref : FlipActivity(root, false)) {
        if (!ref) continue;
        for (auto& cref : Snapshot(*ref)) {
            Component* c = cref.get();
            if (!c) continue;
            if (auto* b = AsBehaviour(c)) {
                // Routines are stopped for disabled behaviours too, whereas DisableBehaviour
                // returns early for those that never got OnEnable.
                StopRoutinesOf(*b);  // a deactivated object's routines stop for good
                DisableBehaviour(*b);
            } else if (c->awoken_) {
                c->OnDeactivated();
            }
        }
    }
}

void SceneGraph::StopRoutinesOf(Behaviour& b) {
    ++b.routineEpoch_;
    if (services_) services_->StopAllRoutines(b);
}

void SceneGraph::SetEnabled(Behaviour& b, bool value) {
    if (b.enabled_ == value) return;
    b.enabled_ = value;
    // Here only the flag is recorded; Activate reads enabled_ once the object becomes active.
    if (!b.gameObject_ || !b.gameObject_->activeInHierarchy_ || !b.awoken_) return;
    if (value) EnableBehaviour(b);
    else DisableBehaviour(b);
}

void SceneGraph::EnableBehaviour(Behaviour& b) {
    // enabledCalled_ pairs the callbacks: OnEnable cannot run twice without an OnDisable between.
    // Editor mode leaves it false, so DisableBehaviour does nothing there either.
    if (b.enabledCalled_ || editorMode_) return;
    b.enabledCalled_ = true;
    Ref<Behaviour> ref(&b);
    Guard(&b, "OnEnable", [&b] { b.OnEnable(); });
    // OnEnable may have destroyed or disabled the behaviour, which must then be neither registered
    // nor queued for Start.
    if (!ref || !b.enabledCalled_) return;
    if (b.started_) {
        // Start runs once per behaviour, so one that has already started rejoins its phase lists
        // at once.
        Register(b);
    } else if (!b.startQueued_) {
        b.startQueued_ = true;
        pendingStarts_.push_back({ref, frame_});
    }
}

void SceneGraph::DisableBehaviour(Behaviour& b) {
    if (!b.enabledCalled_) return;
    // Cleared before the callback, so an OnDisable that disables the behaviour again returns at
    // the check above.
    b.enabledCalled_ = false;
    Unregister(b);
    Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
}

void SceneGraph::Register(Behaviour& b) {
    // Indexed by PhaseList, so the order of these bits has to match the order of that enum.
    static constexpr uint32_t kBits[kPhaseListCount] = {kPhaseUpdate, kPhaseLateUpdate, kPhaseFixedUpdate, kPhaseOnGUI};
    for (int p = 0; p < kPhaseListCount; ++p) {
        // A slot of 0 or more means the behaviour is already in that list, which keeps it from
        // being called twice per pass.
        if (!(b.phases_ & kBits[p]) || b.phaseSlot_[p] >= 0) continue;
        b.phaseSlot_[p] = static_cast<int>(lists_[p].size());
        lists_[p].push_back(&b);
    }
}

void SceneGraph::Unregister(Behaviour& b) {
    for (int p = 0; p < kPhaseListCount; ++p) {
        int slot = b.phaseSlot_[p];
        if (slot < 0) continue;
        // Leaves a hole instead of erasing, because RunList may be walking this list and the slots
        // stored in other behaviours must stay correct. Compact closes the holes later.
        lists_[p][static_cast<size_t>(slot)] = nullptr;
        b.phaseSlot_[p] = -1;
        dirty_[p] = true;
    }
}

void SceneGraph::Compact(PhaseList list) {
    auto& v = lists_[list];
    size_t j = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i]) continue;
        // Survivors keep their order and learn their new index. For example, A, null, C becomes A,
        // C, and C's slot goes from 2 to 1.
        v[j] = v[i];
        v[j]->phaseSlot_[list] = static_cast<int>(j);
        ++j;
    }
    v.resize(j);
    dirty_[list] = false;
}

template <class Hook>
void SceneGraph::RunList(PhaseList list, Hook hook) {
    // Read by index through a reference, because a hook can register behaviours and make the
    // vector reallocate.
    auto& v = lists_[list];
    // Behaviours registered during the pass wait for the next one.
    const size_t n = v.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = v[i];
        if (!b) continue;
        // The try sits inside the loop so that one failing behaviour does not keep the rest from
        // running.
        try {
            (b->*hook)();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Update failed: ") + e.what(), b);
        } catch (...) {
            Debug::LogError("Update failed with an unknown exception", b);
        }
    }
    // Compaction waits until the loop has ended, since it moves entries to lower indices.
    if (dirty_[list]) Compact(list);
}

void SceneGraph::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Moved out first, because Start may enable other behaviours and so append to pendingStarts_.
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& p : pending) {
        Behaviour* b = p.behaviour.get();
        if (!b) continue;
        // A behaviour enabled while frame_ is 5 is put back as long as frame_ is 5 and starts when
        // it reaches 6. Its startQueued_ stays true, so it is not queued a second time.
        if (p.frame >= frame_) {  // enabled during this frame: starts on the next
            pendingStarts_.push_back(p);
            continue;
        }
        b->startQueued_ = false;
        if (!b->enabledCalled_ || b->started_) continue;  // re-queued when enabled again
        b->started_ = true;
        if (b->phases_ & kPhaseStart) Guard(b, "Start", [b] { b->Start(); });
        // Start itself may have destroyed or disabled the behaviour, so both are checked before it
        // joins the phase lists.
        if (p.behaviour && b->enabledCalled_) Register(*b);
    }
}

void SceneGraph::RunFixedUpdate() { RunList(kFixedUpdateList, &Behaviour::FixedUpdate); }
void SceneGraph::RunUpdate() { RunList(kUpdateList, &Behaviour::Update); }
void SceneGraph::RunLateUpdate() { RunList(kLateUpdateList, &Behaviour::LateUpdate); }
void SceneGraph::RunOnGUI() { RunList(kOnGUIList, &Behaviour::OnGUI); }

// ---- destruction ----

void SceneGraph::Destroy(Object* obj, float delay) {
    if (!IsAlive(obj)) return;
    if (editorMode_) {
        DestroyImmediate(obj);
        return;
    }
    if (delay > 0.0f) {
        // Nothing is marked as queued yet, so an undelayed Destroy can still take the object
        // sooner.
        delayed_.push_back({Ref<Object>(obj), delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // The flag keeps a second request for the same object out of the queue.
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c) && c->gameObject() && c->gameObject()->transform() == c) {
            Debug::LogError("A Transform cannot be destroyed; destroy its game object instead", c);
            return;
        }
        if (c->destroyQueued_) return;
        c->destroyQueued_ = true;
    }
    // Objects that are neither game objects nor components have no such flag and may be queued
    // twice; the later entry reads empty once the first is handled.
    destroyQueue_.emplace_back(obj);
}

// Runs the callbacks within this call, but the memory of game objects and components is released
// only by the next ReleaseGraveyard.
void SceneGraph::DestroyImmediate(Object* obj) {
    if (!IsAlive(obj)) return;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(*c);
    } else {
        obj->MarkDestroyed();
    }
}

void SceneGraph::AdvanceDelayedDestroys(float scaledDelta) {
    if (delayed_.empty()) return;
    std::vector<Ref<Object>> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        // An entry with 0.25 left and a delta of 0.5 drops to -0.25 and is due. At a delta of 0
        // the waiting entries make no progress.
        it->remaining -= scaledDelta;
        if (!it->target) {
            it = delayed_.erase(it);
        } else if (it->remaining <= 0.0f) {
            due.push_back(it->target);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& ref : due) Destroy(ref.get(), 0.0f);
}

void SceneGraph::FlushDestroys() {
    // Destruction callbacks may destroy more; a bounded number of passes keeps a cycle of
    // destroy requests from hanging the frame.
    for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
        // Requests made by callbacks land in the emptied queue and are taken by the next pass; any
        // beyond the last pass stay queued for the next flush.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Object* obj = ref.get();
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj)) DestroyGameObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(obj)) DestroyComponentNow(*c);
            else obj->MarkDestroyed();  // an asset: its owner frees it, every reference reads empty now
        }
    }
    ReleaseGraveyard();
}

void SceneGraph::DestroyGameObjectNow(GameObject& root) {
    std::vector<GameObject*> objects = Subtree(root);
    // Marks the whole subtree first, so a Destroy from one of the callbacks below does not queue
    // these objects again.
    for (GameObject* go : objects) go->destroyQueued_ = true;
    // Callbacks: OnDisable for the enabled behaviours, then OnDestroy, object by object.
    for (GameObject* go : objects) {
        if (!go->alive()) continue;
        auto comps = Snapshot(*go);
        // All behaviours of an object are disabled before the first of them gets OnDestroy.
        for (auto& cref : comps)
            if (auto* b = AsBehaviour(cref.get())) DisableBehaviour(*b);
        for (auto& cref : comps) {
            Component* c = cref.get();
            if (!c) continue;
            if (auto* b = AsBehaviour(c)) {
                // A behaviour that never had Awake gets no OnDestroy.
                if (b->awoken_ && !editorMode_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
            } else {
                if (c->awoken_ && go->activeInHierarchy_) c->OnDeactivated();
                c->OnDestroying();
            }
        }
    }
    if (!root.alive()) return;  // a callback destroyed it at once already
    // Detach the root from its parent or its scene, then retire the whole subtree.
    if (Transform* parent = root.transform()->parent_) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root.transform()), siblings.end());
        parent->CountListened(-root.transform()->listenedBelow_);
        root.transform()->parent_ = nullptr;
    } else {
        RemoveFromRoots(root);
    }
    for (GameObject* go : objects) {
        if (!go->alive()) continue;
        for (auto& c : go->components_) {
            if (auto* b = AsBehaviour(c.get())) {
                // A callback may have re-enabled a behaviour or started routines after its
                // OnDisable, so both are cleared again; otherwise a phase list could keep a
                // pointer to a retired object.
                Unregister(*b);
                StopRoutinesOf(*b);
            }
            c->MarkDestroyed();
        }
        go->MarkDestroyed();
        auto it = owned_.find(go);
        if (it != owned_.end()) {
            // Ownership moves to the graveyard instead of ending here, since callers further up
            // the stack may still hold pointers to the object.
            graveyard_.push_back(std::move(it->second));
            owned_.erase(it);
        }
    }
}

void SceneGraph::DestroyComponentNow(Component& c) {
    GameObject* go = c.gameObject();
    if (go && go->transform() == &c) {
        Debug::LogError("A Transform cannot be destroyed; destroy its game object instead", &c);
        return;
    }
    if (auto* b = AsBehaviour(&c)) {
        DisableBehaviour(*b);
        if (b->awoken_ && b->alive() && !editorMode_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
        Unregister(*b);
        StopRoutinesOf(*b);
    } else {
        if (c.awoken_ && go && go->activeInHierarchy_) c.OnDeactivated();
        c.OnDestroying();
    }
    // OnDestroy may already have destroyed this component, directly or with its object, and the
    // nested call then did the rest.
    if (!c.alive()) return;
    c.MarkDestroyed();
    if (!go) return;
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == &c; });
    if (it != comps.end()) {
        graveyard_.push_back(std::move(*it));
        comps.erase(it);
        // Another component may share a phase bit with the removed one, so the mask is rebuilt
        // from those that remain rather than having bits cleared.
        go->handled_ = 0;
        for (const auto& left : comps) go->handled_ |= left->phases_;
    }
}

void SceneGraph::ReleaseGraveyard() {
    // Destructors of retired objects must not reach live state, so release in one go.
    auto dead = std::move(graveyard_);
    // Emptied before the destructors run, so an object retired by one of them goes into a fresh
    // list.
    graveyard_.clear();
    dead.clear();
}

void SceneGraph::Reparent(Transform& child, Transform* newParent) {
    GameObject& go = *child.gameObject();
    Transform* const oldParent = child.parent_;
    if (Transform* old = child.parent_) {
        auto& siblings = old->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
    } else {
        RemoveFromRoots(go);
    }
    child.parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(&child);
        int scene = newParent->gameObject()->sceneHandle_;
        // The subtree takes over the scene of its new parent, so reparenting can also move objects
        // between scenes.
        for (GameObject* o : Subtree(go)) o->sceneHandle_ = scene;
    } else {
        // Without a parent the object becomes a root of the scene it already belonged to.
        AddToRoots(go, go.sceneHandle_);
    }
    Ref<Transform> alive(&child);
    child.OnHierarchyChanged();
    if (IsAlive(oldParent)) oldParent->OnHierarchyChanged();
    if (IsAlive(newParent)) newParent->OnHierarchyChanged();
    // Comes last, when links and scene handles are final, because it can run user callbacks.
    // Moving an active object under an inactive parent deactivates its subtree here.
    if (alive) RefreshActivation(go);
}

}  // namespace engine
