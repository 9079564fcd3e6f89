#include "ui/menus/Tip.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "shell/TimeManager.h"
#include "ui/menus/PrimaryPointer.h"

namespace game {

void Tip::Start() {
    engine::Tweens::DelayedCall(1.0f, [this] { ReadOver(); }, true).SetLink(this);
    TimeManager::set_scale(0.0f);
    holdsPause_ = true;
}

void Tip::Update() {
    if (!readOver || !PrimaryPointerDown()) return;
    engine::Object::Destroy(gameObject());
    TimeManager::set_scale(1.0f);
    holdsPause_ = false;
}

// A tip that goes without its tap (a scene load) gives the time scale back.
void Tip::OnDestroy() {
    if (holdsPause_) TimeManager::set_scale(1.0f);
    holdsPause_ = false;
}

}  // namespace game
