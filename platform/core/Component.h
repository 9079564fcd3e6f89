#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Value;

// Phases a behaviour takes part in, known from the hooks its class overrides, so that a
// component that overrides nothing costs nothing per frame.
enum Phase : uint32_t {
    kPhaseNone = 0,
    kPhaseStart = 1u << 0,
    kPhaseUpdate = 1u << 1,
    kPhaseLateUpdate = 1u << 2,
    kPhaseFixedUpdate = 1u << 3,
    kPhaseOnGUI = 1u << 4,
    // Messages a behaviour handles, so that a contact or a visibility change visits only the
    // behaviours that override its hook (and objects without one are passed over at once).
    kHandlesTriggerEnter = 1u << 5,
    kHandlesTriggerStay = 1u << 6,
    kHandlesTriggerExit = 1u << 7,
    kHandlesCollisionEnter = 1u << 8,
    kHandlesCollisionStay = 1u << 9,
    kHandlesCollisionExit = 1u << 10,
    kHandlesVisibility = 1u << 11,
};

// A part attached to a game object. Owned by its game object.
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The component's name is its object's name.
    const std::string& name() const;
    void set_name(std::string name);

    // Convenience forwards to the object.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool SendMessage(std::string_view method, bool requireReceiver = true) const;
    bool SendMessage(std::string_view method, const Value& arg, bool requireReceiver = true) const;
    void BroadcastMessage(std::string_view method, bool requireReceiver = true) const;
    void BroadcastMessage(std::string_view method, const Value& arg, bool requireReceiver = true) const;

    uint32_t phases() const { return phases_; }
    // Whether this is a Behaviour: the lifecycle asks it of every component it visits.
    bool isBehaviour() const { return isBehaviour_; }

protected:
    Component() = default;
    explicit Component(bool behaviour) : isBehaviour_(behaviour) {}

    // Engine components (colliders, renderers, cameras) follow their object's activity through
    // these; behaviours use Awake/OnEnable/OnDisable/OnDestroy instead.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroying() {}

private:
    friend class GameObject;
    friend class SceneGraph;
    template <class T> friend class TypeBuilder;
    friend class TypeRegistry;

    GameObject* gameObject_ = nullptr;
    uint32_t phases_ = kPhaseNone;
    bool isBehaviour_ = false;
    bool awoken_ = false;
    bool destroyQueued_ = false;
};

}  // namespace engine
