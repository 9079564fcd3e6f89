/*
 * Starts an endless colour tween on the object's renderer material, or logs an error and starts
 * none when there is no renderer or material.
 */
#include "levels/props/Pai.h"

#include "platform/core/GameObject.h"
#include "platform/core/Debug.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "levels/props/MaterialColorTween.h"

namespace game {

void Pai::Start() {
    auto* renderer = gameObject()->GetComponent<engine::Renderer>();
    mat = renderer ? renderer->material() : nullptr;
    if (!mat) {
        engine::Debug::LogError("Pai on " + name() + " has no material to pulse", this);
        return;
    }
    // Yoyo plays every second loop backwards, so one full pulse lasts 1.6 s.
    TweenMaterialColor(mat, engine::Color::white() * 0.5f, 0.8f, this)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

}  // namespace game
