#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/runtime/InvokeScheduler.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/Time.h"

namespace engine {

// One world: clock, type registry, scene graph, routines, timers, notifications and the
// systems added by other libraries. Constructing an engine makes it the current one (the
// statics such as Time::deltaTime() read it); destroying it restores the previous one.
class Engine final : public BehaviourServices {
public:
    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; a process-wide idle one when none was constructed.
    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of `realDeltaSeconds` of host time.
    void Frame(double realDeltaSeconds);
    // Editor mode (SceneGraph::set_editorMode): each command of the editing host ends a
    // frame of its own, with no clock and no game hooks: the frame count moves on and what
    // was destroyed is released.
    void EndEditorFrame();

    TimeState& time() { return time_; }
    TypeRegistry& types() { return types_; }
    SceneGraph& graph() { return graph_; }
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }
    NotificationCenter& notifications() { return notifications_; }

    // Systems take part in the frame at their phases, each phase in the systems' declared
    // order (systems of one place in the order added). One per type.
    template <class S, class... A>
    S& AddSystem(A&&... args) {
        static_assert(std::is_base_of_v<EngineSystem, S>);
        if (S* existing = GetSystem<S>()) return *existing;
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        InsertSystem(std::move(s));
        return ref;
    }
    template <class S>
    S* GetSystem() const {
        // Statics such as Time and the render surface look their system up on every call,
        // many times a frame, so a type found once is remembered (systems live as long as
        // the engine).
        // The last answer per type and thread is checked first: the same engine asks again.
        thread_local struct {
            unsigned long long engine = 0;
            S* system = nullptr;
        } last;
        if (last.engine == serial_) return last.system;
        const void* key = SystemKey<S>();
        for (const auto& [k, found] : foundSystems_)
            if (k == key) {
                last = {serial_, static_cast<S*>(found)};
                return last.system;
            }
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<S*>(s.get())) {
                foundSystems_.emplace_back(key, t);
                last = {serial_, t};
                return t;
            }
        return nullptr;
    }

    // Sends OnApplicationPause / OnApplicationFocus / OnApplicationQuit to every behaviour.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // BehaviourServices
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine) override;
    void StopRoutine(Behaviour& owner, RoutineHandle handle) override;
    void Invoke(Behaviour& owner, std::string_view method, float delay, float rate) override;
    void CancelInvoke(Behaviour& owner, std::string_view method) override;
    bool IsInvoking(const Behaviour& owner, std::string_view method) const override;
    void StopAllRoutines(const Behaviour& owner) override;

private:
    void InsertSystem(std::unique_ptr<EngineSystem> system);
    template <class Fn>
    void ForEachSystem(Fn fn);
    template <class Fn>
    void ForEachBehaviour(Fn fn);

    TimeState time_;
    TypeRegistry types_;
    SceneGraph graph_;
    RoutineScheduler routines_;
    InvokeScheduler invokes_;
    NotificationCenter notifications_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    // One address per system type asked for, and the system (as that type) it found.
    template <class S>
    static const void* SystemKey() {
        static const char key = 0;
        return &key;
    }
    mutable std::vector<std::pair<const void*, void*>> foundSystems_;
    // Unique per engine for the process, so a remembered answer never outlives its engine.
    unsigned long long serial_;
    static unsigned long long NextSerial();
    bool quitRequested_ = false;

    Engine* previous_ = nullptr;
    SceneGraph* previousGraph_ = nullptr;
    TypeRegistry* previousTypes_ = nullptr;
};

}  // namespace engine
