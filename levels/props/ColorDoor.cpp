/*
 * Builds one endless colour sequence on the object's renderer material and ties it to this
 * component. Each step lasts 0.3 s, so a round of three takes 0.9 s.
 */
#include "levels/props/ColorDoor.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Sequence.h"
#include "levels/props/MaterialColorTween.h"

namespace game {

void ColorDoor::Start() {
    auto* renderer = gameObject()->GetComponent<engine::Renderer>();
    mat = renderer ? renderer->material() : nullptr;
    // Without a renderer or material there is nothing to tween, so the cycle is never built.
    if (!mat) {
        engine::Debug::LogError("ColorDoor on " + name() + " has no material to colour", this);
        return;
    }
    const engine::Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}};
    engine::Sequence cycle = engine::Sequence::Create();
    for (const auto& c : colours)
        cycle.Append(TweenMaterialColor(mat, c * 0.5f, 0.3f, this).SetEase(engine::Ease::Linear));
    cycle.SetLoops(-1, engine::LoopType::Restart);
    cycle.SetLink(this);
}

}  // namespace game
