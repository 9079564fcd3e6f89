#pragma once

#include <string_view>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace engine {

class Collider;
struct Collision;

// Base of every scripted component. Override the hooks you use; the engine calls only the
// per-frame hooks and messages a class overrides (see PhasesOf).
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lifecycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics contacts reach every behaviour of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // Application and rendering notifications.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnAnimatorIK(int) {}

    // Routines run on this behaviour and stop when its object is deactivated or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Calls a registered method of this behaviour by name after `delay` seconds of scaled time
    // (and then every `rate` seconds for InvokeRepeating).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Bumped whenever this behaviour's routines must stop (deactivation, StopAllCoroutines);
    // a routine started under an older epoch never resumes.
    uint32_t routineEpoch() const { return routineEpoch_; }

protected:
    Behaviour() : Component(true) {}

private:
    friend class SceneGraph;
    bool enabled_ = true;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool startQueued_ = false;
    uint32_t routineEpoch_ = 0;
    int phaseSlot_[4] = {-1, -1, -1, -1};
};

// The per-frame phases and messages T overrides, worked out at compile time: a class that declares a hook
// itself has a member pointer of its own type there instead of Behaviour's.
template <class T>
constexpr uint32_t PhasesOf() {
    if constexpr (!std::is_base_of_v<Behaviour, T>) {
        return kPhaseNone;
    } else {
        uint32_t mask = kPhaseNone;
        if (!std::is_same_v<decltype(&T::Start), void (Behaviour::*)()>) mask |= kPhaseStart;
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) mask |= kPhaseUpdate;
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) mask |= kPhaseLateUpdate;
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) mask |= kPhaseFixedUpdate;
        if (!std::is_same_v<decltype(&T::OnGUI), void (Behaviour::*)()>) mask |= kPhaseOnGUI;
        using Trigger = void (Behaviour::*)(Collider*);
        using Contact = void (Behaviour::*)(const Collision&);
        if (!std::is_same_v<decltype(&T::OnTriggerEnter), Trigger>) mask |= kHandlesTriggerEnter;
        if (!std::is_same_v<decltype(&T::OnTriggerStay), Trigger>) mask |= kHandlesTriggerStay;
        if (!std::is_same_v<decltype(&T::OnTriggerExit), Trigger>) mask |= kHandlesTriggerExit;
        if (!std::is_same_v<decltype(&T::OnCollisionEnter), Contact>) mask |= kHandlesCollisionEnter;
        if (!std::is_same_v<decltype(&T::OnCollisionStay), Contact>) mask |= kHandlesCollisionStay;
        if (!std::is_same_v<decltype(&T::OnCollisionExit), Contact>) mask |= kHandlesCollisionExit;
        if (!std::is_same_v<decltype(&T::OnBecameVisible), void (Behaviour::*)()> ||
            !std::is_same_v<decltype(&T::OnBecameInvisible), void (Behaviour::*)()>)
            mask |= kHandlesVisibility;
        return mask;
    }
}

}  // namespace engine
