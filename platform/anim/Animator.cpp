/*
 * Runs an animator controller as a state machine, with one current state per layer and a possible
 * next state being blended in. Setting a controller rebuilds the layers, parameters and state
 * behaviours from it. Update calls Step, which enters new layers, tests transitions against the
 * parameters, advances times and finishes blends, and then calls the IK hooks. Play, CrossFade and
 * transitions all change state through Begin, which keeps enter and exit notices in order. Hooks
 * may replace the controller or destroy the animator, so code that runs after a hook has to allow
 * for stale layers.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        default: return "trigger";
    }
}

// Limits an index to 0 to 3, the range of both IK enums, so a value cast from an unexpected number
// still selects an existing slot.
int Slot(int i) { return std::clamp(i, 0, 3); }

}  // namespace

void Animator::Awake() {
    // A controller already installed through the setter is not installed again, which would reset
    // its parameters and states.
    if (controller && controller != controller_) set_runtimeAnimatorController(controller);
}

// Discards all running state, including parameter values, and builds it anew; null leaves an
// animator that Step ignores. The layers and the behaviour map point into the controller's own
// data, so controller_ must hold it for as long as they are in use. The default states are set
// here but not entered: their OnStateEnter waits for the first Step or Begin.
void Animator::set_runtimeAnimatorController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.clear();
    params_.clear();
    stateBehaviours_.clear();
    if (!controller_) return;
    for (const auto& layer : controller_->layers)
        for (const auto& state : layer.states)
            for (const auto& typeName : state.behaviours) {
                const TypeInfo* type = TypeRegistry::Current().Find(typeName);
                std::unique_ptr<Object> made = type && type->objectFactory ? type->objectFactory() : nullptr;
                auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
                if (!behaviour) {
                    Debug::LogWarning("Animator: state \"" + state.name + "\" names no state behaviour \"" + typeName + "\"", this);
                    continue;
                }
                // Ownership is given up only after the cast has succeeded; an object of the wrong
                // type is destroyed by the unique_ptr on the way out of the iteration.
                made.release();
                stateBehaviours_[&state].emplace_back(behaviour);
            }
    // Every parameter is stored as a float whatever its type. If a name occurs twice, the later
    // definition wins.
    for (const auto& p : controller_->parameters) params_[p.name] = Param{p.type, p.defaultValue, 0.0f};
    for (const auto& def : controller_->layers) {
        Layer layer;
        layer.def = &def;
        layer.weight = def.defaultWeight;
        layer.current.state = def.FindState(def.defaultState);
        layers_.push_back(layer);
    }
}

Animator::Param* Animator::Find(std::string_view name, AnimatorParameterType type) {
    auto it = params_.find(name);
    // A parameter of another type counts as missing, so SetBool on a trigger changes nothing and
    // logs a warning.
    if (it == params_.end() || it->second.type != type) {
        Debug::LogWarning("Animator: no " + std::string(TypeName(type)) + " parameter \"" + std::string(name) + "\"", this);
        return nullptr;
    }
    return &it->second;
}

const Animator::Param* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    // Both versions share one lookup. The cast does no harm because the other Find changes no
    // member.
    return const_cast<Animator*>(this)->Find(name, type);
}

void Animator::SetFloat(std::string_view name, float value) {
    // Clearing the velocity lets a later damped call start from rest instead of carrying on an
    // earlier motion.
    if (Param* p = Find(name, AnimatorParameterType::Float)) p->value = value, p->velocity = 0.0f;
}

void Animator::SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    Param* p = Find(name, AnimatorParameterType::Float);
    if (!p) return;
    if (dampTime <= 0.0f) {
        p->value = value;
        return;
    }
    // Each call moves the value part of the way and keeps the velocity in the parameter, so the
    // caller repeats it every frame until the value arrives. The infinite limit means no cap on
    // speed.
    p->value = Mathf::SmoothDamp(p->value, value, p->velocity, dampTime, std::numeric_limits<float>::infinity(),
                                 deltaTime);
}

float Animator::GetFloat(std::string_view name) const {
    const Param* p = Find(name, AnimatorParameterType::Float);
    return p ? p->value : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    // A float holds whole numbers exactly only up to 16777216, so 16777217 reads back as 16777216.
    if (Param* p = Find(name, AnimatorParameterType::Int)) p->value = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
    const Param* p = Find(name, AnimatorParameterType::Int);
    // Converting NaN or a float outside the range of int is undefined in C++, so these cases are
    // answered before the cast.
    if (!p || std::isnan(p->value)) return 0;
    // Values near the ends of the range round to a float just past them.
    if (p->value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (p->value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(p->value);
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = Find(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
    const Param* p = Find(name, AnimatorParameterType::Bool);
    return p && p->value != 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    // The trigger stays set until a transition that tests it is taken or ResetTrigger clears it,
    // so it can be raised before its transition is possible.
    if (Param* p = Find(name, AnimatorParameterType::Trigger)) p->value = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = Find(name, AnimatorParameterType::Trigger)) p->value = 0.0f;
}

// A layer of 0 or more is searched alone, with no fallback to the others. A negative one searches
// all layers, and the lowest one that has the state wins.
int Animator::LayerOf(std::string_view state, int layer) const {
    if (layer >= 0) {
        if (layer < layerCount() && layers_[static_cast<size_t>(layer)].def->FindState(state)) return layer;
        return -1;
    }
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[static_cast<size_t>(i)].def->FindState(state)) return i;
    return -1;
}

// Makes every state change of a layer, at once or as a blend. The layer's fields are written
// before the first hook runs, so a hook that queries the animator sees the new situation. NaN
// stands for "no start time given" and becomes 0.
void Animator::Begin(Layer& layer, const AnimatorStateDef* state, float duration, float normalizedTime) {
    const float start = std::isnan(normalizedTime) ? 0.0f : normalizedTime;
    const Playing oldCurrent = layer.current, oldNext = layer.next;
    const bool wasEntered = layer.entered;
    layer.entered = true;
    if (duration <= 0.0f || !layer.current.state) {
        layer.current = {state, start};
        layer.next = {};
        layer.blend = layer.blendLength = 0.0f;
        // A default state that was replaced before its first Step never had its enter notice, so
        // it gets no exit notice either.
        if (wasEntered) Exit(layer, oldCurrent);
        Exit(layer, oldNext);
        Enter(layer, layer.current);
        return;
    }
    layer.next = {state, start};
    layer.blend = 0.0f;
    layer.blendLength = duration;
    // In a blend the source state is entered first if that is still due, and its exit waits until
    // Step completes the blend. A target that was still fading in is dropped and exited now.
    if (!wasEntered) Enter(layer, oldCurrent);
    Exit(layer, oldNext);
    Enter(layer, layer.next);
}

void Animator::Enter(const Layer& layer, const Playing& p) { Notify(layer, p, true); }
void Animator::Exit(const Layer& layer, const Playing& p) { Notify(layer, p, false); }

void Animator::Notify(const Layer& layer, const Playing& p, bool enter) {
    if (!p.state) return;
    auto it = stateBehaviours_.find(p.state);
    if (it == stateBehaviours_.end()) return;
    // The index comes from the layer's address, so callers must pass an element of layers_ and not
    // a copy of one.
    const int index = static_cast<int>(&layer - layers_.data());
    const AnimatorStateInfo info = Info(p);
    const auto list = it->second;  // a behaviour may swap the controller
    // A hook may destroy this animator; the reference then turns empty and the loop ends before
    // touching it again.
    Ref<Animator> self(this);
    for (const auto& b : list) {
        if (!self) return;
        SceneGraph::Guard(this, enter ? "OnStateEnter" : "OnStateExit", [&] {
            if (enter) b->OnStateEnter(*this, info, index);
            else b->OnStateExit(*this, info, index);
        });
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int l = LayerOf(state, layer);
    if (l < 0) {
        Debug::LogWarning("Animator: no state \"" + std::string(state) + "\"", this);
        return;
    }
    Layer& L = layers_[static_cast<size_t>(l)];
    // A duration of 0 switches at once, and naming the state that is already playing restarts it.
    Begin(L, L.def->FindState(state), 0.0f, normalizedTime);
}

// The duration is a fraction of the outgoing state's length, not seconds, because Step measures
// the blend that way: 0.25 out of a state 2 seconds long takes half a second at speed 1.
void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    int l = LayerOf(state, layer);
    if (l < 0) {
        Debug::LogWarning("Animator: no state \"" + std::string(state) + "\"", this);
        return;
    }
    Layer& L = layers_[static_cast<size_t>(l)];
    const AnimatorStateDef* target = L.def->FindState(state);
    // Cross-fading to the state already playing keeps playing it.
    if (L.current.state == target && !L.next.state && std::isnan(normalizedTime)) return;
    // A blend already heading for this state goes on undisturbed, so calling this every frame does
    // not restart it. Giving an explicit start time skips both shortcuts.
    if (L.next.state == target && std::isnan(normalizedTime)) return;
    Begin(L, target, duration, normalizedTime);
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
    AnimatorStateInfo info;
    if (!p.state) return info;
    info.name = p.state->name;
    info.normalizedTime = p.time;
    info.length = p.state->length;
    info.speed = p.state->speed;
    info.loop = p.state->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layers_[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].next.state != nullptr;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

// Tells whether a transition may be taken now: the exit time, if it has one, must be reached and
// all its conditions must hold. A condition on an unknown parameter fails the whole transition.
bool Animator::Passes(const AnimatorTransition& t, const Playing& from) const {
    if (t.hasExitTime) {
        // Looping states exit each time their normalized time passes the exit time's fraction.
        if (from.time < t.exitTime) return false;
    } else if (t.conditions.empty()) {
        return false;  // a transition needs an exit time or a condition
    }
    for (const auto& c : t.conditions) {
        auto it = params_.find(c.parameter);
        if (it == params_.end()) return false;
        const float v = it->second.value;
        switch (c.mode) {
            case ConditionMode::If: if (v == 0.0f) return false; break;
            case ConditionMode::IfNot: if (v != 0.0f) return false; break;
            // The comparisons are written negated so that a NaN value fails both Greater and Less.
            case ConditionMode::Greater: if (!(v > c.threshold)) return false; break;
            case ConditionMode::Less: if (!(v < c.threshold)) return false; break;
            case ConditionMode::Equals: if (v != c.threshold) return false; break;
            case ConditionMode::NotEqual: if (v == c.threshold) return false; break;
        }
    }
    return true;
}

void Animator::EvaluateTransitions(Layer& layer) {
    // No transition is tested while a blend is running; triggers raised in the meantime stay set
    // and are tested afterwards.
    if (layer.next.state || !layer.current.state) return;
    // Order matters, since the first transition that passes is taken and the rest are not looked
    // at.
    for (const auto& t : layer.def->transitions) {
        if (t.from != "Any" && t.from != layer.current.state->name) continue;
        // Without this test an "Any" transition whose conditions stay true would restart its own
        // target on every step.
        if (t.from == "Any" && t.to == layer.current.state->name) continue;
        if (!Passes(t, layer.current)) continue;
        // The transition consumes the triggers it tested.
        for (const auto& c : t.conditions) {
            auto it = params_.find(c.parameter);
            if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.0f;
        }
        // Begin runs hooks that may replace the controller, and the transitions being looped over
        // belong to it, so the method returns straight away.
        Begin(layer, layer.def->FindState(t.to), t.duration, std::numeric_limits<float>::quiet_NaN());
        return;
    }
}

// Advances every layer by the given seconds times the animator's speed, then runs the IK hooks
// once all layers have moved.
void Animator::Step(float seconds) {
    if (!controller_) return;
    const float dt = seconds * speed;
    auto advance = [dt](Playing& p) {
        if (!p.state || p.state->length <= 0.0f) return;
        // Time is counted in lengths of the state: a step of 0.1 seconds in a state 2 seconds long
        // adds 0.05. States that do not loop stop at 1.
        p.time += dt * p.state->speed / p.state->length;
        if (!p.state->loop) p.time = std::min(p.time, 1.0f);
    };
    // A state behaviour may swap the controller (and so the layers) from its hook.
    const auto running = controller_;
    // The copy in running keeps the old controller alive for the whole step and is compared after
    // each call that may run hooks. A difference means layers_ has been rebuilt, so the step ends
    // there.
    for (size_t l = 0; l < layers_.size(); ++l) {
        if (!layers_[l].entered) {
            layers_[l].entered = true;
            Enter(layers_[l], layers_[l].current);
            if (controller_ != running) return;
        }
        EvaluateTransitions(layers_[l]);
        if (controller_ != running) return;
        // The reference is taken only after the hooks above have run and the controller has proved
        // unchanged; taken earlier, it could point into a replaced vector.
        Layer& layer = layers_[l];
        const float sourceLength = layer.current.state ? layer.current.state->length : 1.0f;
        advance(layer.current);
        if (layer.next.state) {
            advance(layer.next);
            // The blend advances in lengths of the source state. A source without a length adds 1
            // per step, so a blend length of up to 1 is finished in a single step.
            layer.blend += sourceLength > 0.0f ? dt / sourceLength : 1.0f;
            if (layer.blend >= layer.blendLength) {
                // The finished state is copied out and the layer settled before its exit hook
                // runs. The new current state gets no enter notice here because Begin sent it when
                // the blend started.
                const Playing left = layer.current;
                layer.current = layer.next;
                layer.next = {};
                layer.blend = layer.blendLength = 0.0f;
                Exit(layer, left);
                if (controller_ != running) return;
            }
        }
    }
    // Layers with an IK pass ask the object's behaviours for their goals.
    for (int i = 0; i < layerCount(); ++i) {
        if (!layers_[static_cast<size_t>(i)].def->ikPass) continue;
        Ref<Animator> self(this);
        for (auto* b : GetComponents<Behaviour>()) {
            if (!self) return;
            // The animator is itself a Behaviour on the object, so it leaves itself out of the
            // calls.
            if (b != this) SceneGraph::Guard(b, "OnAnimatorIK", [b, i] { b->OnAnimatorIK(i); });
        }
    }
}

void Animator::Update() {
    // Unscaled time lets the animator keep its pace when the game's time is slowed or paused.
    Step(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

// Goals, hints and weights keep their last values, since Step does not reset them between frames.
// A behaviour that stops guiding a limb has to lower its weight itself.
void Animator::SetIKPosition(AvatarIKGoal g, Vector3 p) { goals_[Slot(static_cast<int>(g))].position = p; }
Vector3 Animator::GetIKPosition(AvatarIKGoal g) const { return goals_[Slot(static_cast<int>(g))].position; }
void Animator::SetIKRotation(AvatarIKGoal g, Quaternion q) { goals_[Slot(static_cast<int>(g))].rotation = q; }
Quaternion Animator::GetIKRotation(AvatarIKGoal g) const { return goals_[Slot(static_cast<int>(g))].rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal g, float w) {
    // Weights are clamped to 0 to 1 when stored, so the getters return the clamped number: setting
    // 1.5 reads back as 1.
    goals_[Slot(static_cast<int>(g))].positionWeight = Mathf::Clamp01(w);
}
float Animator::GetIKPositionWeight(AvatarIKGoal g) const { return goals_[Slot(static_cast<int>(g))].positionWeight; }
void Animator::SetIKRotationWeight(AvatarIKGoal g, float w) {
    goals_[Slot(static_cast<int>(g))].rotationWeight = Mathf::Clamp01(w);
}
float Animator::GetIKRotationWeight(AvatarIKGoal g) const { return goals_[Slot(static_cast<int>(g))].rotationWeight; }
void Animator::SetIKHintPosition(AvatarIKHint h, Vector3 p) { hints_[Slot(static_cast<int>(h))] = p; }
Vector3 Animator::GetIKHintPosition(AvatarIKHint h) const { return hints_[Slot(static_cast<int>(h))]; }
void Animator::SetIKHintPositionWeight(AvatarIKHint h, float w) { hintWeights_[Slot(static_cast<int>(h))] = Mathf::Clamp01(w); }
float Animator::GetIKHintPositionWeight(AvatarIKHint h) const { return hintWeights_[Slot(static_cast<int>(h))]; }
void Animator::SetLookAtPosition(Vector3 p) { lookAt_ = p; }
void Animator::SetLookAtWeight(float w) { lookAtWeight_ = Mathf::Clamp01(w); }

}  // namespace engine
