/*
 * Copies a live object and everything below it in two passes. The first walks the source tree with
 * an explicit stack, creates the new objects and components under a root held inactive, and notes
 * in a map which copy belongs to which original. The second copies the field values and uses that
 * map to redirect references that still lead into the source tree, so it can start only once the
 * map is complete. The requested position and rotation follow, and activating the root comes last.
 */
#include "platform/runtime/ObjectCloner.h"

#include <unordered_map>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/CopyNesting.h"

namespace engine {
namespace {

// A component whose fields wait for the second pass. The type is not null here, because components
// without one are not queued.
struct CopyPair {
    Component* from;
    Component* to;
    const TypeInfo* type;
};

// Points references at `slot` (a field's value, of `kind`) that lead into the copied tree at
// the copies; records are walked member by member, lists element by element.
void RemapSlot(const FieldInfo& field, FieldKind kind, void* slot,
               const std::unordered_map<const Object*, Object*>& map) {
    switch (kind) {
        case FieldKind::ObjectRef: {
            if (!field.readRef || field.writeShared) return;  // shared assets are never in the tree
            Object* target = field.readRef(slot);
            if (!target) return;
            auto it = map.find(target);
            if (it != map.end()) field.writeRef(slot, it->second);
            return;
        }
        case FieldKind::List: {
            // One FieldInfo describes a single level of elements, so a list of lists is left as it
            // was copied.
            if (!field.listElement || field.elementKind == FieldKind::List) return;
            size_t n = field.listSize(slot);
            // The list's own field is passed on with the element kind, so its readRef, writeRef
            // and recordType serve the elements too.
            for (size_t i = 0; i < n; ++i) RemapSlot(field, field.elementKind, field.listElement(slot, i), map);
            return;
        }
        case FieldKind::Record:
            if (!field.recordType) return;
            for (const FieldInfo* member : field.recordType->AllFields())
                RemapSlot(*member, member->kind, member->addressIn(slot), map);
            return;
        default: return;
    }
}

void RemapRefs(const FieldInfo& field, Object& copy, const std::unordered_map<const Object*, Object*>& map) {
    RemapSlot(field, field.kind, field.address(copy), map);
}

}  // namespace

// A component can't be copied alone: its whole object is copied, and the matching component of the
// copy is handed back.
Object* ObjectCloner::Clone(const Object* original, const Placement& placement) {
    if (!IsAlive(original)) {
        Debug::LogError("Instantiate: the object to copy is destroyed or nothing");
        return nullptr;
    }
    GameObject* source = nullptr;
    if (auto* go = dynamic_cast<const GameObject*>(original)) source = const_cast<GameObject*>(go);
    else if (auto* c = dynamic_cast<const Component*>(original)) source = c->gameObject();
    if (!source) {
        Debug::LogError("Instantiate: \"" + original->name() + "\" is neither an object nor a component");
        return nullptr;
    }
    CopyNesting nesting(source, source, source->name(), source);
    if (!nesting.allowed()) return nullptr;
    Object* found = nullptr;
    GameObject* copy = CloneTree(*source, placement, original, &found);
    // `found` stays null when the wanted component was skipped, for example because its type is
    // not registered; the caller then gets the copied root object.
    return found ? found : copy;
}

GameObject* ObjectCloner::CloneTree(GameObject& source, const Placement& placement, const Object* wanted,
                                    Object** found) {
    const TypeRegistry& types = TypeRegistry::Current();
    std::unordered_map<const Object*, Object*> map;
    map.reserve(64);
    std::vector<CopyPair> pairs;
    SceneGraph& graph = SceneGraph::Current();

    // Objects and components, parents first.
    struct Pending {
        GameObject* from;
        Transform* parent;
    };
    std::vector<Pending> stack{{&source, nullptr}};
    GameObject* root = nullptr;
    while (!stack.empty()) {
        Pending p = stack.back();
        stack.pop_back();
        GameObject& from = *p.from;
        // Only the source is pushed without a parent, so a null parent marks the root.
        const bool isRoot = p.parent == nullptr;
        GameObject* go = GameObject::Create(placement.markAsCopy && isRoot ? from.name() + "(Clone)" : from.name());
        Transform* t = go->transform();
        if (isRoot) {
            root = go;
            go->SetActive(false);  // until the whole copy is in place
            if (IsAlive(placement.parent)) t->SetParent(placement.parent, false);
            else if (placement.scene != 0 && placement.scene != graph.activeScene())
                graph.MoveGameObjectToScene(go, placement.scene);
        } else {
            t->SetParent(p.parent, false);
            // A child takes its inactive flag at once, while the root's own state is settled at
            // the very end.
            if (!from.activeSelf()) go->SetActive(false);
        }
        go->set_tag(from.tag());
        go->set_layer(from.layer());
        Transform* ft = from.transform();
        t->set_localPosition(ft->localPosition());
        t->set_localRotation(ft->localRotation());
        t->set_localScale(ft->localScale());
        map[&from] = go;
        for (const auto& c : from.components()) {
            if (!c->alive()) continue;
            const Component& original = *c;
            const TypeInfo* type = types.TypeOf(*c);
            Component* made = nullptr;
            // The new object already has a transform, so none is added. A derived kind replaces
            // it, and `t` must then be read again because the children are attached to it below.
            if (c.get() == ft) {
                if (type && type->factory && typeid(original) != typeid(Transform)) {
                    std::unique_ptr<Component> fresh = type->factory();
                    if (auto* rt = dynamic_cast<Transform*>(fresh.get())) {
                        // Released only after the cast succeeded: until then `fresh` still owns
                        // the component and frees it if it is no Transform.
                        fresh.release();
                        go->ReplaceTransform(std::unique_ptr<Transform>(rt));
                        t = go->transform();
                    }
                }
                made = t;
            } else if (!type || !type->factory) {
                Debug::LogError("Instantiate: a component of \"" + from.name() + "\" has an unregistered type (" +
                                    types.NameOf(typeid(original)) + ") and is not copied",
                                &from);
                continue;
            } else {
                made = go->AddComponent(type->factory());
                auto* fromBehaviour = dynamic_cast<Behaviour*>(c.get());
                if (fromBehaviour && !fromBehaviour->enabled())
                    if (auto* b = dynamic_cast<Behaviour*>(made)) b->set_enabled(false);
            }
            map[c.get()] = made;
            if (type) pairs.push_back({c.get(), made, type});
        }
        const auto& kids = from.transform()->children();
        // Pushed in reverse because the stack pops the last entry first: children 1, 2, 3 go in as
        // 3, 2, 1 and are attached as 1, 2, 3, which keeps the sibling order.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({(*it)->gameObject(), t});
    }

    // Field values, then references into the copied tree moved to the copies.
    std::unordered_map<const TypeInfo*, std::vector<const FieldInfo*>> fieldsOf;
    // AllFields is asked once for each type and reused for further components of that type.
    for (const CopyPair& pair : pairs) {
        auto [it, added] = fieldsOf.try_emplace(pair.type);
        if (added) it->second = pair.type->AllFields();
        for (const FieldInfo* field : it->second) {
            // The copied reference still points at the original's target, so the redirect has to
            // come after the copy.
            if (field->copy) field->copy(*pair.to, *pair.from);
            RemapRefs(*field, *pair.to, map);
        }
    }

    // Applied after parenting and field copying, so neither can change the requested placement.
    if (placement.position) root->transform()->set_position(*placement.position);
    if (placement.rotation) root->transform()->set_rotation(*placement.rotation);
    if (auto it = map.find(wanted); it != map.end() && found) *found = it->second;
    // A copy of an inactive source stays inactive.
    if (source.activeSelf()) root->SetActive(true);
    return root;
}

}  // namespace engine
