/*
 * Fells a tree that touches this trigger: its rigidbody is released to physics, its TreeControl
 * runs destroyTree, and unless the game is muted a child object with an audio source plays the
 * falling sound.
 */
#include "levels/dinosaurs/DinosaurTrigger.h"

#include "levels/dinosaurs/GameMuted.h"
#include "levels/props/TreeControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void DinosaurTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* tree = other->gameObject();
    // triggerLayer holds a bit value, not a layer index: layer 9 matches only 1 << 9 = 512, and a
    // value with several bits set matches no layer. The range check keeps the shift count valid.
    if (tree->layer() < 0 || tree->layer() > 31 || triggerLayer != (1 << tree->layer())) return;
    auto* control = tree->GetComponent<TreeControl>();
    if (!control) {
        engine::Debug::LogError("Tree " + tree->name() + " has no TreeControl", this);
        return;
    }
    if (control->istruck) return;
    if (auto* body = tree->GetComponent<engine::Rigidbody>()) body->set_isKinematic(false);
    control->destroyTree();
    if (GameMuted()) return;
    engine::GameObject* sound = engine::GameObject::Create("TreeFall");
    sound->transform()->SetParent(tree->transform(), false);
    auto* source = sound->AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->Play();
    control->istruck = true;
}

}  // namespace game
