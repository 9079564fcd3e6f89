/*
 * Builds one endless sequence of three half-second colour tweens on start: 1.5 seconds out to
 * blue, then 1.5 seconds back through green and red to the light's starting colour.
 */
#include "vehicles/fittings/LightChange.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace game {

void LightChange::Start() {
    slight = GetComponent<engine::Light>();
    if (!slight) return;
    engine::Light* l = slight.get();
    auto to = [l](engine::Color c) {
        return engine::Tweens::To([l] { return l->color; }, [l](engine::Color v) { l->color = v; }, c, 0.5f);
    };
    engine::Sequence::Create()
        .Append(to(engine::Color::red()))
        .Append(to(engine::Color::green()))
        .Append(to(engine::Color::blue()))
        .SetTarget(l)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
