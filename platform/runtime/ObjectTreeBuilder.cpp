/*
 * Builds live objects from a checked ObjectTree in three steps. The first creates objects and
 * components in node order, with the roots inactive, and files those that carry an id under their
 * slot number. The second writes the field values, which may refer to any slot and so must wait
 * until the slots are filled. The last places the roots and then activates those marked active in
 * the file.
 */
#include "platform/runtime/ObjectTreeBuilder.h"

#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TypeInfo.h"
#include "platform/runtime/FieldWriter.h"

namespace engine {
namespace {

// Returns the component that the entry's fields go to. For a transform that is the one the object
// owns, after any replacement, so no second one is added.
Component* AddTreeComponent(GameObject& go, const ObjectTree::ComponentNode& comp) {
    if (comp.isTransform) {
        if (comp.type) {  // a derived kind of transform replaces the plain one
            std::unique_ptr<Component> made = comp.type->factory();
            if (auto* t = dynamic_cast<Transform*>(made.get())) {
                // Ownership moves to ReplaceTransform only when the cast succeeded; otherwise
                // `made` frees the component.
                made.release();
                go.ReplaceTransform(std::unique_ptr<Transform>(t));
            }
        }
        return go.transform();
    }
    Component* c = go.AddComponent(comp.type->factory());
    if (!comp.enabled)
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->set_enabled(false);
    return c;
}

}  // namespace

std::vector<GameObject*> ObjectTreeBuilder::Build(const ObjectTree& tree, const Placement& placement) {
    const size_t n = tree.nodes.size();
    std::vector<GameObject*> made(n, nullptr);
    std::vector<int> parentOf(n, -1);
    std::vector<Object*> slots(static_cast<size_t>(tree.slotCount), nullptr);
    std::vector<Component*> components;
    std::vector<char> isRoot(n, 0);
    for (int r : tree.roots) isRoot[static_cast<size_t>(r)] = 1;
    Transform* parent = IsAlive(placement.parent) ? placement.parent : nullptr;
    SceneGraph& graph = SceneGraph::Current();

    // Objects and components; parents come before their children in `nodes`.
    for (size_t i = 0; i < n; ++i) {
        const ObjectTree::Node& node = tree.nodes[i];
        // Each node announces itself to its children before the loop reaches them: if node 0 lists
        // children 1 and 3, parentOf[1] and parentOf[3] are 0 by the time those indexes come up.
        for (int child : node.children) parentOf[static_cast<size_t>(child)] = static_cast<int>(i);
        GameObject* go = GameObject::Create(placement.markAsCopy && isRoot[i] ? node.name + "(Clone)" : node.name);
        made[i] = go;
        Transform* t = go->transform();
        if (isRoot[i]) {
            go->SetActive(false);  // until the whole tree is in place
            if (parent) t->SetParent(parent, false);
            else if (placement.scene != 0 && placement.scene != graph.activeScene())
                graph.MoveGameObjectToScene(go, placement.scene);
        } else if (parentOf[i] >= 0) {
            t->SetParent(made[static_cast<size_t>(parentOf[i])]->transform(), false);
            // Only children take the flag here; a root is already inactive and its own flag is
            // looked at after placement.
            if (!node.active) go->SetActive(false);
        }
        if (node.tag != "Untagged") go->set_tag(node.tag);
        go->set_layer(node.layer);
        t->set_localPosition(node.position);
        t->set_localRotation(node.rotation);
        t->set_localScale(node.scale);
        if (node.slot != ObjectTree::kNoSlot) slots[static_cast<size_t>(node.slot)] = go;
        for (const auto& comp : node.components) {
            Component* c = AddTreeComponent(*go, comp);
            // Pushed for every entry, even a null one, because the field loop finds components by
            // counting in the same order.
            components.push_back(c);
            if (comp.slot != ObjectTree::kNoSlot) slots[static_cast<size_t>(comp.slot)] = c;
        }
    }

    // Fields, now that every reference target exists.
    FieldWriter writer(slots, tree.source);
    // Runs over all the components of the tree, not those of one node. Both loops must visit nodes
    // and components in the same order, or fields would be written to the wrong component.
    size_t next = 0;
    for (size_t i = 0; i < n; ++i) {
        for (const auto& comp : tree.nodes[i].components) {
            Component* c = components[next++];
            if (!c) continue;
            for (const auto& field : comp.fields) writer.Write(*c, field);
        }
    }

    std::vector<GameObject*> roots;
    roots.reserve(tree.roots.size());
    for (int r : tree.roots) {
        GameObject* go = made[static_cast<size_t>(r)];
        // The same placement is applied to each root, after the fields are written.
        if (placement.position) go->transform()->set_position(*placement.position);
        if (placement.rotation) go->transform()->set_rotation(*placement.rotation);
        roots.push_back(go);
    }
    // Awake and OnEnable, root by root.
    for (int r : tree.roots)
        if (tree.nodes[static_cast<size_t>(r)].active) made[static_cast<size_t>(r)]->SetActive(true);
    return roots;
}

}  // namespace engine
