/*
 * Runs one sequence: Start hides the tip and schedules ShowTip, which stops time and begins a
 * wait, after which Update accepts a press and MissionComplete restores the scale.
 */
#include "ui/menus/DelayShowTip.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "shell/TimeManager.h"
#include "ui/menus/PrimaryPointer.h"

namespace game {

void DelayShowTip::Start() {
    if (tip) tip->SetActive(false);
    Invoke("ShowTip", delayTime);
}

void DelayShowTip::ShowTip() {
    if (!tip) return;
    tip->transform()->SetParent(nullptr, true);
    tip->SetActive(true);
    TimeManager::set_scale(0.0f);
    holdsPause_ = true;
    // The true argument makes this wait ignore the time scale; a scaled one would never end, as
    // the scale has just been set to 0.
    engine::Tweens::DelayedCall(1.0f, [this] { ReadOver(); }, true).SetLink(this);
}

void DelayShowTip::Update() {
    if (!readOver || !PrimaryPointerDown()) return;
    MissionComplete();
    readOver = false;
}

void DelayShowTip::MissionComplete() {
    if (tip) {
        tip->SetActive(false);
        tip->transform()->SetParent(transform(), true);
    }
    TimeManager::set_scale(1.0f);
    holdsPause_ = false;
}

// Going with the tip still up (a scene load) gives the time scale back.
void DelayShowTip::OnDestroy() {
    if (holdsPause_) TimeManager::set_scale(1.0f);
    holdsPause_ = false;
}

}  // namespace game
