#include "platform/runtime/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/CoreTypes.h"

namespace engine {
namespace {

Engine*& CurrentEngine() {
    static Engine* current = nullptr;
    return current;
}

// A fixed step due within this much of the accumulated time still runs, so that 50 steps of
// 0.02 s fit exactly into one second of 1/60 s frames despite rounding.
constexpr double kFixedStepSlack = 1e-9;
// More fixed steps than this in one frame means the host stalled; drop the backlog.
constexpr int kMaxFixedStepsPerFrame = 50;

}  // namespace

unsigned long long Engine::NextSerial() {
    static std::atomic<unsigned long long> next{1};
    return next++;
}

Engine::Engine() : routines_(time_), invokes_(time_), serial_(NextSerial()) {
    previous_ = CurrentEngine();
    previousGraph_ = &SceneGraph::Current();
    previousTypes_ = &TypeRegistry::Current();
    CurrentEngine() = this;
    SceneGraph::SetCurrent(&graph_);
    TypeRegistry::SetCurrent(&types_);
    graph_.set_services(this);
    RegisterCoreTypes(types_);
}

Engine::~Engine() {
    // Scene objects go first, while the services their OnDestroy may use still exist.
    SceneGraph::SetCurrent(&graph_);
    TypeRegistry::SetCurrent(&types_);
    graph_.Clear();
    graph_.set_services(nullptr);
    foundSystems_.clear();
    serial_ = NextSerial();
    systems_.clear();
    CurrentEngine() = previous_;
    SceneGraph::SetCurrent(previousGraph_ == &graph_ ? nullptr : previousGraph_);
    TypeRegistry::SetCurrent(previousTypes_ == &types_ ? nullptr : previousTypes_);
}

Engine& Engine::Current() {
    if (Engine* e = CurrentEngine()) return *e;
    // Statics used with no engine running still answer, from an idle engine of their own.
    static Engine* idle = [] {
        SceneGraph* graph = &SceneGraph::Current();
        TypeRegistry* types = &TypeRegistry::Current();
        auto* e = new Engine();  // intentionally immortal: lives as long as the process
        CurrentEngine() = nullptr;
        SceneGraph::SetCurrent(graph);
        TypeRegistry::SetCurrent(types);
        return e;
    }();
    return *idle;
}

bool Engine::HasCurrent() { return CurrentEngine() != nullptr; }

void Engine::InsertSystem(std::unique_ptr<EngineSystem> system) {
    const SystemOrder place = system->order();
    auto at = std::upper_bound(systems_.begin(), systems_.end(), place,
                               [](SystemOrder p, const auto& s) { return p < s->order(); });
    systems_.insert(at, std::move(system));
}

template <class Fn>
void Engine::ForEachSystem(Fn fn) {
    // Over a copy: a system first used during a phase joins at its place from the next phase.
    EngineSystem* snapshot[32];
    std::vector<EngineSystem*> more;
    EngineSystem** list = snapshot;
    const size_t n = systems_.size();
    if (n > std::size(snapshot)) {
        more.resize(n);
        list = more.data();
    }
    for (size_t i = 0; i < n; ++i) list[i] = systems_[i].get();
    for (size_t i = 0; i < n; ++i) fn(*list[i]);
}

// The frame, in order. Keep ARCHITECTURE's frame list in step with this function.
void Engine::EndEditorFrame() {
    time_.frameCount += 1;
    graph_.BeginFrame(time_.frameCount);
    graph_.FlushDestroys();
}

void Engine::Frame(double realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
    TimeState& t = time_;

    // 1. Clock.
    t.frameCount += 1;
    graph_.BeginFrame(t.frameCount);
    t.realtime += realDelta;
    t.unscaledDeltaTime = std::min(realDelta, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;

    // 2. Input events of this frame.
    ForEachSystem([](EngineSystem& s) { s.OnInput(); });
    // 3. Start of behaviours enabled before this frame, so their first frame is Start,
    //    FixedUpdate, Update.
    graph_.RunStarts();

    // 4. Fixed steps on the accumulated scaled time: FixedUpdate, physics (with its contact
    //    messages), then routines waiting for the fixed step.
    t.fixedAccumulator += t.deltaTime;
    int steps = 0;
    while (t.fixedAccumulator + kFixedStepSlack >= t.fixedDeltaTime && t.fixedDeltaTime > 0.0) {
        if (++steps > kMaxFixedStepsPerFrame) {
            t.fixedAccumulator = 0.0;
            break;
        }
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        graph_.RunFixedUpdate();
        ForEachSystem([](EngineSystem& s) { s.OnFixedStep(); });
        t.inFixedStep = false;
        routines_.ResumeFixed();
    }
    if (t.fixedAccumulator < 0.0) t.fixedAccumulator = 0.0;

    // 5. Update.
    graph_.RunUpdate();
    // 6. Routines, method-name timers, then the systems of this phase (tweens, delayed calls).
    routines_.ResumeFrame();
    invokes_.Run();
    ForEachSystem([](EngineSystem& s) { s.OnAfterUpdate(); });
    // 7. Asynchronous loads advance.
    ForEachSystem([](EngineSystem& s) { s.OnAsyncLoads(); });
    // 8. LateUpdate.
    graph_.RunLateUpdate();
    // 9. Rendering, then immediate-mode drawing; then the finished picture goes to a backend
    //    that draws every frame.
    ForEachSystem([](EngineSystem& s) { s.OnRender(); });
    graph_.RunOnGUI();
    ForEachSystem([](EngineSystem& s) { s.OnAfterGUI(); });
    // 10. Routines waiting for the end of the frame.
    routines_.ResumeEndOfFrame();
    // 11. Deferred destruction.
    graph_.AdvanceDelayedDestroys(static_cast<float>(t.deltaTime));
    graph_.FlushDestroys();
    // 12. A pending single scene load is applied.
    ForEachSystem([](EngineSystem& s) { s.OnFrameEnd(); });
}

template <class Fn>
void Engine::ForEachBehaviour(Fn fn) {
    std::vector<Ref<Behaviour>> all;
    graph_.ForEachGameObject(
        [&](GameObject& go) {
            for (const auto& c : go.components())
                if (auto* b = dynamic_cast<Behaviour*>(c.get())) all.emplace_back(b);
        },
        false);
    for (auto& ref : all)
        if (Behaviour* b = ref.get()) SceneGraph::Guard(b, "application message", [&] { fn(*b); });
}

void Engine::SendApplicationPause(bool paused) {
    ForEachBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
    ForEachBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
    ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

RoutineHandle Engine::StartRoutine(Behaviour& owner, Routine routine) { return routines_.Start(owner, std::move(routine)); }
void Engine::StopRoutine(Behaviour&, RoutineHandle handle) { routines_.Stop(handle); }
void Engine::StopAllRoutines(const Behaviour& owner) { routines_.StopAll(owner); }
void Engine::Invoke(Behaviour& owner, std::string_view method, float delay, float rate) {
    invokes_.Add(owner, method, delay, rate);
}
void Engine::CancelInvoke(Behaviour& owner, std::string_view method) { invokes_.Cancel(owner, method); }
bool Engine::IsInvoking(const Behaviour& owner, std::string_view method) const {
    return invokes_.IsInvoking(owner, method);
}

}  // namespace engine
