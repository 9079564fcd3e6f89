/*
 * Carries out the game object work that needs the scene graph, the type registry or the transform
 * tree: creation, attaching components, lookup by name, path or tag, and calling methods by name.
 * Creation, activation and ordinary attachment are handed to the current SceneGraph, and the
 * global lookups walk it over active objects only. The three message methods differ just in how
 * they gather their targets; each then calls Deliver, which finds the method through TypeRegistry.
 * Targets are held as Ref while handlers run, because a handler may destroy objects or components.
 * The first slot of components_ and transform_ must name the same transform, and ReplaceTransform
 * updates both.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace engine {
namespace {

// Splits "a/b/c" into its names; a leading "/" anchors the first name at a root.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        // Empty names are dropped: "/a//b/" gives a and b, and "/" alone gives no parts. The parts
        // are views into `path`, so its text must outlive them.
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        // When no slash was left, this becomes size + 1, which ends the loop.
        start = slash + 1;
    }
    return parts;
}

}  // namespace

void ForEachLoadedGameObject(const std::function<void(GameObject&)>& visit, bool includeInactive) {
    SceneGraph::Current().ForEachGameObject(visit, includeInactive);
}

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return SceneGraph::Current().CreateGameObject(std::move(name)); }

void GameObject::set_layer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A layer must be from 0 to 31, got " + std::to_string(layer), this);
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool value) {
    if (!alive()) return;
    SceneGraph::Current().SetActive(*this, value);
}

// Kept objects belong to a scene of their own, so comparing handles is enough.
bool GameObject::keptAcrossLoads() const { return sceneHandle_ == SceneGraph::Current().keptScene(); }

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    // An object has one transform: adding a kind of transform replaces it (a plain one by a
    // UI object's rect transform) or, for the kind it already has, gives the one it has.
    if (auto* t = dynamic_cast<Transform*>(component.get())) {
        // A request for a plain Transform never replaces a derived one: the existing transform is
        // returned and the new component is freed on return.
        if (typeid(*t) == typeid(Transform) || typeid(*transform_) == typeid(*t)) return transform_;
        // Ownership moves to the Transform pointer made below; without the release both pointers
        // would delete the same object.
        component.release();
        ReplaceTransform(std::unique_ptr<Transform>(t));
        return transform_;
    }
    return SceneGraph::Current().Attach(*this, std::move(component));
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto c = TypeRegistry::Current().Create(typeName);
    return c ? AddComponent(std::move(c)) : nullptr;
}

// Gives the first match in component order. A component for which the registry has no type is
// passed over.
Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeRegistry& reg = TypeRegistry::Current();
    for (const auto& c : components_) {
        const TypeInfo* t = reg.TypeOf(*c);
        if (t && t->IsA(typeName)) return c.get();
    }
    return nullptr;
}

std::vector<Component*> GameObject::GetComponents(std::string_view typeName) const {
    std::vector<Component*> out;
    const TypeRegistry& reg = TypeRegistry::Current();
    for (const auto& c : components_) {
        const TypeInfo* t = reg.TypeOf(*c);
        if (t && t->IsA(typeName)) out.push_back(c.get());
    }
    return out;
}

namespace {

// Whether `go` ends the path `parts`, walking up its parents; `anchored` wants the first part a root.
bool EndsPath(const GameObject& go, const std::vector<std::string_view>& parts, bool anchored) {
    // `parts` must not be empty, which ForEachAtPath checks before it gets here.
    if (go.name() != parts.back()) return false;
    const Transform* t = go.transform();
    // Starts at the last part but one and climbs: for "a/b/c" on an object c, i = 1 wants the
    // parent to be b, then i = 0 wants its parent to be a.
    for (size_t i = parts.size() - 1; i-- > 0;) {
        t = t->parent();
        if (!t || t->gameObject()->name() != parts[i]) return false;
    }
    // Here t is the transform that matched the first part. Without the anchor it may have parents,
    // so "b/c" also matches a c under a/b.
    return !(anchored && t->parent());
}

// Visits the active objects at `nameOrPath` until `visit` returns false.
void ForEachAtPath(std::string_view nameOrPath, const std::function<bool(GameObject&)>& visit) {
    if (nameOrPath.empty()) return;
    const bool anchored = nameOrPath.front() == '/';
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return;
    bool more = true;
    SceneGraph::Current().ForEachGameObject(
        [&](GameObject& go) {
            // The visitor returns nothing and so cannot stop the walk; once `more` is false the
            // remaining objects are passed without a test.
            if (more && EndsPath(go, parts, anchored)) more = visit(go);
        },
        false);
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    ForEachAtPath(nameOrPath, [&](GameObject& go) {
        found = &go;
        // False ends the search, so the first match in the walk's order wins.
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindAll(std::string_view nameOrPath) {
    std::vector<GameObject*> out;
    ForEachAtPath(nameOrPath, [&](GameObject& go) {
        out.push_back(&go);
        return true;
    });
    return out;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    SceneGraph::Current().ForEachGameObject(
        [&](GameObject& go) {
            if (!found && go.tag_ == tag) found = &go;
        },
        false);
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    SceneGraph::Current().ForEachGameObject(
        [&](GameObject& go) {
            if (go.tag_ == tag) out.push_back(&go);
        },
        false);
    return out;
}

// Returns whether a live component has the method, even if the call was refused for its argument.
bool GameObject::Deliver(std::string_view method, const Value& arg) {
    const TypeRegistry& reg = TypeRegistry::Current();
    bool received = false;
    // Handlers may add or remove components, which would upset a loop over components_ itself. The
    // list is fixed before the first call, and a component destroyed by an earlier handler is
    // skipped.
    std::vector<Ref<Component>> comps;
    for (const auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        const TypeInfo* t = reg.TypeOf(*c);
        const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
        if (!m) continue;
        // Set before the argument is checked, so a wrong argument logs its own error and not a
        // missing receiver as well.
        received = true;
        if (m->arity == 1 && arg.empty()) {
            Debug::LogError("Method " + t->name + "." + m->name + " needs an argument of type " + m->argTypeText, c);
            continue;
        }
        SceneGraph::Guard(c, m->name.c_str(), [&] {
            if (!m->invoke(*c, arg))
                Debug::LogError("Method " + t->name + "." + m->name + " cannot take that argument (it takes " +
                                    m->argTypeText + ")",
                                c);
        });
    }
    return received;
}

bool GameObject::SendMessage(std::string_view method, const Value& arg, bool requireReceiver) {
    if (!alive()) return false;
    bool received = Deliver(method, arg);
    if (!received && requireReceiver) Debug::LogError("SendMessage " + std::string(method) + " has no receiver!", this);
    return received;
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg, bool requireReceiver) {
    if (!alive()) return;
    bool received = false;
    // The whole list is built before the first handler runs, so changes that handlers make to the
    // hierarchy do not alter who is visited.
    std::vector<Ref<GameObject>> objects;
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // The children of an inactive object are never pushed, so its whole subtree is left out.
        // This holds for the starting object too: if it is inactive, nobody receives the message.
        if (!go->activeInHierarchy_) continue;
        objects.emplace_back(go);
        const auto& kids = go->transform_->children();
        // Pushed in reverse because the stack pops the last one first; siblings are then visited
        // in their own order, each subtree before the next sibling.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    for (auto& ref : objects)
        if (ref) received |= ref->Deliver(method, arg);
    if (!received && requireReceiver) Debug::LogError("BroadcastMessage " + std::string(method) + " has no receiver!", this);
}

void GameObject::SendMessageUpwards(std::string_view method, const Value& arg, bool requireReceiver) {
    if (!alive()) return;
    bool received = false;
    std::vector<Ref<GameObject>> chain;
    // Starts with this object and ends at the root. Unlike BroadcastMessage, it does not check
    // whether the objects are active.
    for (Transform* t = transform_; t; t = t->parent()) chain.emplace_back(t->gameObject());
    for (auto& ref : chain)
        if (ref) received |= ref->Deliver(method, arg);
    if (!received && requireReceiver) Debug::LogError("SendMessageUpwards " + std::string(method) + " has no receiver!", this);
}

// Moves the old transform's placement, links, listeners and awoken state into the replacement,
// then redirects everything here that points at the old one before it is freed.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    if (!replacement) return;
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->localPosition_ = old->localPosition_;
    replacement->localRotation_ = old->localRotation_;
    replacement->localScale_ = old->localScale_;
    replacement->parent_ = old->parent_;
    replacement->children_ = std::move(old->children_);
    replacement->listeners_ = std::move(old->listeners_);
    replacement->listenedBelow_ = old->listenedBelow_;
    replacement->awoken_ = old->awoken_;
    Transform* fresh = replacement.get();
    // The parent's slot is overwritten in place, which keeps the sibling order.
    if (fresh->parent_)
        for (auto& sibling : fresh->parent_->children_)
            if (sibling == old) sibling = fresh;
    // The children still point at the old transform until this line; left so, they would dangle
    // once it is freed.
    for (Transform* child : fresh->children_) child->parent_ = fresh;
    // Must come before the assignment below, which ends the old transform's life.
    old->MarkDestroyed();
    components_.front() = std::move(replacement);  // frees the old transform
    transform_ = fresh;
    // Comes last, when the parent, the children and transform_ already agree on the new transform.
    fresh->Changed();
}

}  // namespace engine
