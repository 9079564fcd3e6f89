/*
 * Builds a colour tween that holds its material only weakly, so a running tween does not keep it
 * alive. Once the material is gone, the getter returns a default colour and the setter does
 * nothing.
 */
#include "levels/props/MaterialColorTween.h"

#include "platform/tween/Tweens.h"

namespace game {

engine::Tween TweenMaterialColor(const std::shared_ptr<engine::Material>& material, engine::Color end, float seconds,
                                 const engine::Object* owner) {
    std::weak_ptr<engine::Material> weak = material;
    return engine::Tweens::To(
               [weak] {
                   auto m = weak.lock();
                   return m ? m->color() : engine::Color();
               },
               [weak](engine::Color c) {
                   if (auto m = weak.lock()) m->set_color(c);
               },
               end, seconds)
        .SetLink(owner);
}

}  // namespace game
