#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Value.h"

namespace engine {

class Transform;
struct TypeInfo;

// Visits every object of the loaded scenes, roots in scene order, each tree depth first.
void ForEachLoadedGameObject(const std::function<void(GameObject&)>& visit, bool includeInactive);

// A named object in a scene, with a tag, a layer, an active flag and an ordered list of
// components, the first of which is always its Transform.
class GameObject final : public Object {
public:
    // A new active object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    ~GameObject() override;

    Transform* transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Layers are 0 to 31; anything else is refused with an error line.
    void set_layer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Scene scene() const { return Scene(sceneHandle_); }
    bool keptAcrossLoads() const;

    // Components. AddComponent runs Awake (and OnEnable) inside the call when the object is
    // active in the hierarchy.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>();
        c->phases_ = PhasesOfComponent<T>();
        return static_cast<T*>(AddComponent(std::move(c)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    // By registered type name; nothing and an error line when the type is unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        return out;
    }
    // `c` (never null) as T, or null. Behaviours look components up every frame; for a final
    // T the exact type tells, far cheaper than a cast through the hierarchy.
    template <class T>
    static T* ComponentAs(Component* c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    // Depth first, this object first. Inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // By registered type name, matching derived types too.
    Component* GetComponent(std::string_view typeName) const;
    std::vector<Component*> GetComponents(std::string_view typeName) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Whether any component of this object handles one of the messages in `messages`
    // (kHandles... bits), kept up to date as components come and go.
    bool Handles(uint32_t messages) const { return (handled_ & messages) != 0; }

    // Lookups over the loaded scenes (and the kept-across-loads objects). Find takes a name,
    // or a path "a/b/c" ("/a/b" anchors a at a root), and finds active objects only.
    static GameObject* Find(std::string_view nameOrPath);
    // Every active object at that name or path (siblings may share a name), in Find's order.
    static std::vector<GameObject*> FindAll(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Calls the named registered method on every component of this object that has it.
    // With `requireReceiver`, no receiver at all is an error line.
    bool SendMessage(std::string_view method, const Value& arg = {}, bool requireReceiver = true);
    // The same on this object and every active descendant.
    void BroadcastMessage(std::string_view method, const Value& arg = {}, bool requireReceiver = true);
    // The same on this object and each of its parents.
    void SendMessageUpwards(std::string_view method, const Value& arg = {}, bool requireReceiver = true);

    // Replaces the Transform with a derived kind (a UI object's rect transform); keeps
    // parent, children and local placement.
    void ReplaceTransform(std::unique_ptr<Transform> transform);

private:
    friend class SceneGraph;
    friend class Transform;
    explicit GameObject(std::string name);

    template <class T>
    static constexpr uint32_t PhasesOfComponent();
    bool Deliver(std::string_view method, const Value& arg);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint32_t handled_ = 0;  // the union of the components' phases
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    int sceneHandle_ = 0;
};

}  // namespace engine

#include "platform/core/GameObject.inl"
