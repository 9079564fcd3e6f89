/*
 * Tweens only the alpha channel, so the graphic keeps its tint; a graphic that is not alive is
 * skipped.
 */
#include "ui/effects/FadeInAlpha.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace game {

void FadeInAlpha(engine::Graphic* graphic, float seconds) {
    if (!engine::IsAlive(graphic)) return;
    graphic->color.a = 0.0f;
    engine::Tweens::To([graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, 1.0f,
                       seconds)
        .SetTarget(graphic);
}

}  // namespace game
