/*
 * Turns a stored pre-order node list into child objects and, the other way, captures existing
 * children into such a list. Building clears the earlier holder children first, then copies each
 * entry's template and hands the entry's text data to the copy. Capturing goes through a temporary
 * tree, which Capture and ReadFromTransfrom fill by calling each other level by level and
 * TreeDataToUseData then flattens. Depth ties the two forms together: 0 means directly beneath
 * this object.
 */
#include "levels/nodes/EasyPrefabNode.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "levels/nodes/EasyPrefabExData.h"

namespace game {

void EasyPrefabNode::Start() {
    if (AutoCreat) LoadAsset();
}

void EasyPrefabNode::LoadAsset() {
    CleanNodes();
    // parents[d] is the latest object that can take an entry of depth d. Depths 0, 1, 1, 0 put the
    // first entry under this holder, the next two under the first, and the last under the holder
    // again.
    std::vector<engine::Transform*> parents{transform()};
    for (size_t i = 0; i < nodeList.size(); ++i) {
        const EasyPrefabNodeData& entry = nodeList[i];
        const int d = entry.depth;
        if (d < 0 || d >= static_cast<int>(parents.size())) {
            engine::Debug::LogError("Node list of " + name() + ": entry " + std::to_string(i) + " (" + entry.name +
                                        ") has depth " + std::to_string(d) + " with no parent at depth " +
                                        std::to_string(d - 1) + "; skipped",
                                    this);
            continue;
        }
        if (!entry.prefab) {
            engine::Debug::LogError("Node list of " + name() + ": entry " + std::to_string(i) + " (" + entry.name +
                                        ") names no template; skipped",
                                    this);
            continue;
        }
        engine::GameObject* created = engine::Instantiate(entry.prefab.get(), parents[d]);
        if (!created) continue;
        engine::Transform* t = created->transform();
        t->set_localPosition(entry.position);
        t->set_localEulerAngles(entry.angle);
        t->set_localScale(entry.scale);
        if (auto* data = created->GetComponent<EasyPrefabExData>()) data->SetExData(entry.exData);
        // Replaces the previous object at this depth, so that following deeper entries attach to
        // the new one; the list grows by at most one level per entry.
        if (d + 1 < static_cast<int>(parents.size())) {
            parents[d + 1] = t;
        } else {
            parents.push_back(t);
        }
    }
}

void EasyPrefabNode::CleanNodes() {
    // Works on a copy of the child list, so the loop does not depend on what destroying a child
    // does to the original. Children without an EasyPrefabNode are kept.
    const std::vector<engine::Transform*> children = transform()->children();
    for (engine::Transform* child : children)
        if (child->gameObject()->GetComponent<EasyPrefabNode>()) engine::Object::Destroy(child->gameObject());
}

EasyPrefabNodeDataTree EasyPrefabNode::Capture(engine::Transform* child, EasyPrefabNode& holder) {
    EasyPrefabNodeDataTree node;
    auto* childHolder = child->gameObject()->GetComponent<EasyPrefabNode>();
    node.name = childHolder->assetName;
    node.position = child->localPosition();
    node.angle = child->localEulerAngles();
    node.scale = child->localScale();
    if (auto* data = child->gameObject()->GetComponent<EasyPrefabExData>()) {
        data->GetExData();
        node.exData = data->dataList;
    }
    // A child with CreatBySelf is stored as a single entry, and its own subtree stays out of this
    // list.
    if (!childHolder->CreatBySelf) holder.ReadFromTransfrom(child, node);
    return node;
}

void EasyPrefabNode::GetNowData() {
    std::vector<EasyPrefabNodeDataTree> tree;
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->GetComponent<EasyPrefabNode>()) tree.push_back(Capture(child, *this));
    nodeList.clear();
    TreeDataToUseData(tree, 0);
}

void EasyPrefabNode::ReadFromTransfrom(engine::Transform* parent, EasyPrefabNodeDataTree& tree) {
    if (!parent) return;
    for (engine::Transform* child : parent->children())
        if (child->gameObject()->GetComponent<EasyPrefabNode>()) tree.list.push_back(Capture(child, *this));
}

void EasyPrefabNode::TreeDataToUseData(const std::vector<EasyPrefabNodeDataTree>& list, int depth) {
    for (size_t i = 0; i < list.size(); ++i) {
        const EasyPrefabNodeDataTree& node = list[i];
        EasyPrefabNodeData entry;
        entry.name = node.name;
        entry.position = node.position;
        entry.angle = node.angle;
        entry.scale = node.scale;
        entry.prefab = node.prefab;
        entry.exData = node.exData;
        entry.depth = depth;
        entry.isFirsrOfChild = i == 0;
        nodeList.push_back(std::move(entry));
        // The subtree follows its parent at once, which gives the pre-order that LoadAsset needs.
        TreeDataToUseData(node.list, depth + 1);
    }
}

void EasyPrefabNode::FreashAssetName() { assetName = gameObject()->name(); }

}  // namespace game
