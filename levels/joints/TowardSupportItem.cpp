/*
 * Aims the root at a target, optionally corrects the aim, then copies the resulting rotation to
 * the target before connected items refresh. Reset finds that target among the siblings by name.
 */
#include "levels/joints/TowardSupportItem.h"

#include <string>

#include "platform/core/Transform.h"

namespace game::JointItems {

void TowardSupportItem::Reset() {
    if (engine::Transform* parent = transform()->parent()) {
        std::string targetName = name();
        // Resumes 6 characters on, past the inserted "Target", so each "Root" is replaced once:
        // "RootARoot" becomes "TargetATarget".
        for (auto at = targetName.find("Root"); at != std::string::npos; at = targetName.find("Root", at + 6))
            targetName.replace(at, 4, "Target");
        engine::Transform* found = nullptr;
        for (engine::Transform* child : parent->children())
            if (child->name() == targetName) {
                found = child;
                break;
            }
        targetConnect = engine::Ref<engine::Transform>(found);
    }
    JointItem::Reset();
}

void TowardSupportItem::FreshItem() {
    if (!targetConnect) return;
    engine::Transform* root = Root();
    root->LookAt(targetConnect->position(), root->up());
    if (rotationAdjust) root->Rotate(rotationAdjustValue, engine::Space::Self);
    targetConnect->set_rotation(root->rotation());
    FreshConnectedItem();
}

}  // namespace game::JointItems
