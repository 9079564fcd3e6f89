/*
 * Passes a behaviour's requests on to the current scene graph or to the engine services it holds.
 * Enabling and stopping all routines go to the graph itself, while single routines and timed calls
 * go through the services. When there are no services, starting something logs an error, but
 * stopping, cancelling or querying quietly does nothing or answers false.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"

namespace engine {

void Behaviour::set_enabled(bool value) { SceneGraph::Current().SetEnabled(*this, value); }

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && alive();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    // Only the object's activity is tested, not enabled_, so a disabled behaviour on an active
    // object can still start a routine. A refused start returns a default handle.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("A routine cannot start on an inactive object", this);
        return {};
    }
    BehaviourServices* s = SceneGraph::Current().services();
    if (!s) {
        Debug::LogError("Routines need a running engine", this);
        return {};
    }
    return s->StartRoutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (BehaviourServices* s = SceneGraph::Current().services()) s->StopRoutine(*this, handle);
}

void Behaviour::StopAllCoroutines() { SceneGraph::Current().StopRoutinesOf(*this); }

// Shares the repeating path, passing -1 as the rate for a call that happens once.
void Behaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1.0f); }

void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    BehaviourServices* s = SceneGraph::Current().services();
    if (!s) {
        Debug::LogError("Invoke needs a running engine", this);
        return;
    }
    s->Invoke(*this, method, delay, rate);
}

void Behaviour::CancelInvoke() { CancelInvoke(""); }

void Behaviour::CancelInvoke(std::string_view method) {
    if (BehaviourServices* s = SceneGraph::Current().services()) s->CancelInvoke(*this, method);
}

bool Behaviour::IsInvoking() const { return IsInvoking(""); }

bool Behaviour::IsInvoking(std::string_view method) const {
    BehaviourServices* s = SceneGraph::Current().services();
    // Without services nothing can be pending, so the answer is false rather than an error.
    return s && s->IsInvoking(*this, method);
}

}  // namespace engine
