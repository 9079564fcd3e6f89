/*
 * Takes a struck tree away: destroyTree schedules the removal, changes the layer and starts the
 * fade in one call. Removal and fade share kFadeSeconds, so they end at about the same time.
 */
#include "levels/props/TreeControl.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace game {

void TreeControl::destroyTree() {
    // Scheduled first and apart from the fade, so a tree that cannot fade is still removed.
    Invoke("destroy", kFadeSeconds);
    engine::Debug::Log(std::to_string(gameObject()->layer()));
    gameObject()->set_layer(kFallenLayer);
    addMaterial();
}

void TreeControl::destroy() { engine::Object::Destroy(gameObject()); }

void TreeControl::addMaterial() {
    auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>();
    if (!material || !renderer) {
        engine::Debug::LogError("Tree " + name() + " has no material or renderer to fade", this);
        return;
    }
    // The fade works on a copy, so other trees using the same material keep their alpha.
    auto faded = std::make_shared<engine::Material>(*material);
    renderer->set_material(faded);
    engine::Tweens::To([faded] { return faded->color().a; },
                       [faded](float a) {
                           engine::Color c = faded->color();
                           c.a = a;
                           faded->set_color(c);
                       },
                       0.0f, kFadeSeconds)
        .SetLink(this);
}

}  // namespace game
