/*
 * Runs the mission chain over the object tree: a start marks the node running and may start its
 * children, while a completion marks it done, may complete the parent, and then jumps to a
 * sibling. Children and siblings are started through StartNode, which stops endless chains. These
 * calls are nested, so one start can run through several nodes before it returns.
 */
#include "levels/nodes/MissionNode.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace game {

void MissionNode::GetExData() {
    EasyPrefabExData::GetExData();
    RegisterValue(jumpType, "jumpType");
    RegisterValue(JumpTo, "JumpTo");
    RegisterValue(isParent, "isParent");
    RegisterValue(isParallel, "isParallel");
    RegisterValue(isAutoComplete, "isAutoComplete");
    RegisterValue(isCompleteParent, "isCompleteParent");
    nodeName = gameObject()->name();
    RegisterValue(nodeName, "nodeName");
}

void MissionNode::SetExData(const std::vector<EasyPrefabsStringData>& list) {
    EasyPrefabExData::SetExData(list);
    for (const EasyPrefabsStringData& entry : list) {
        // The enum is matched here by its text, after the base has applied the plain kinds. An
        // unknown text leaves jumpType unchanged.
        if (entry.Name != "jumpType") continue;
        if (entry.value == "BACK") jumpType = JumpType::BACK;
        else if (entry.value == "JUMP") jumpType = JumpType::JUMP;
        else if (entry.value == "NEXT") jumpType = JumpType::NEXT;
    }
}

void MissionNode::Start() { MissionInit(); }

void MissionNode::MissionInit() { gameObject()->set_name(nodeName); }

void MissionNode::MarkRunning() {
    isActive = true;
    gameObject()->set_name(nodeName + "--Running...");
}

void MissionNode::MissionStart() {
    MarkRunning();
    engine::Transform* self = transform();
    if (isParent) {
        if (isParallel) {
            // The count is read at each step: a started child may add or remove siblings.
            for (int i = 0; i < self->childCount(); ++i) StartNode(self->GetChild(i)->gameObject());
        } else if (self->childCount() > 0) {
            // Only the first child starts in sequence mode; later ones depend on the jumps of
            // their siblings.
            StartNode(self->GetChild(0)->gameObject());
        }
    }
    if (isAutoComplete) MissionComplete();
}

void MissionNode::MissionComplete() {
    // The state is settled before the parent or a sibling runs, since both calls can lead into
    // further nodes.
    gameObject()->set_name(nodeName + "--Done");
    isActive = false;
    // The parent completes, and makes its own jump, before this node jumps.
    if (isCompleteParent) {
        if (engine::Transform* parent = transform()->parent())
            if (auto* node = parent->gameObject()->GetComponent<MissionNode>()) node->MissionComplete();
    }
    MissionJump();
}

void MissionNode::MissionJump() {
    engine::Transform* parent = transform()->parent();
    if (!parent) return;  // only the tree holder's children take part in jumps
    const int count = parent->childCount();
    const int i = transform()->GetSiblingIndex();
    int next = -1;
    switch (jumpType) {
        case JumpType::NEXT: next = i + 1; break;
        case JumpType::BACK: next = i - 1; break;
        case JumpType::JUMP: next = JumpTo; break;
    }
    // An index outside the siblings ends the chain: with three siblings, NEXT from index 2 gives 3
    // and starts nothing. JumpTo is a zero-based sibling index.
    if (next < 0 || next >= count) return;
    StartNode(parent->GetChild(next)->gameObject());
}

void MissionNode::StartNode(engine::GameObject* target) {
    if (!engine::IsAlive(target)) return;
    auto* node = target->GetComponent<MissionNode>();
    if (!node) return;
    // If A and B both auto-complete, A starts B, and B jumps BACK to A, A's depth is still 1 and
    // the second start is refused. Once A's start has returned, A may be started again.
    if (node->startDepth_ > 0) {
        engine::Debug::LogError("Mission chain comes back to " + node->nodeName +
                                    " while it is still starting; the chain stops here",
                                node);
        return;
    }
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(node->startDepth_);
    node->MissionStart();
}

}  // namespace game
