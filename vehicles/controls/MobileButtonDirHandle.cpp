/*
 * Two press flags, set by pointer events hooked up in Awake, choose a goal of -1, 0 or 1. Update
 * steps nowValue toward that goal and publishes it on the registered axis. The events themselves
 * change only the flags and lastDir, so the axis moves at frame pace.
 */
#include "vehicles/controls/MobileButtonDirHandle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/input/TouchKitInput.h"
#include "platform/runtime/Time.h"
#include "vehicles/controls/PointerListener.h"

namespace game {

void MobileButtonDirHandle::Awake() {
    if (addButton) {
        if (PointerListener* listener = PointerListener::Get(addButton->gameObject())) {
            listener->onDown.AddListener(this, [this] { OnAddDown(); });
            listener->onUp.AddListener(this, [this] { OnAddUp(); });
        }
    }
    if (subButton) {
        if (PointerListener* listener = PointerListener::Get(subButton->gameObject())) {
            listener->onDown.AddListener(this, [this] { OnSubDown(); });
            listener->onUp.AddListener(this, [this] { OnSubUp(); });
        }
    }
}

void MobileButtonDirHandle::OnEnable() {
    if (!m_Axis) m_Axis = std::make_shared<engine::TouchKitAxis>(axisName);
    engine::TouchKitInput::RegisterAxis(m_Axis);
}

void MobileButtonDirHandle::OnDisable() {
    if (m_Axis) engine::TouchKitInput::UnregisterAxis(m_Axis);
}

void MobileButtonDirHandle::Update() {
    float goal = 0.0f;
    float rate = returnToCentreSpeed;
    if (isAdd && isSub) {
        // Releasing the newer button clears its flag, and the one still held takes over through
        // the branches below.
        goal = lastDir;
        rate = responseSpeed;
    } else if (isAdd) {
        goal = 1.0f;
        rate = responseSpeed;
    } else if (isSub) {
        goal = -1.0f;
        rate = responseSpeed;
    }
    // The step stops at the goal without overshooting. At rate 3, going from 0 to 1 takes a third
    // of a second and reversing from 1 to -1 takes two thirds.
    nowValue = engine::Mathf::MoveTowards(nowValue, goal, rate * engine::Time::deltaTime());
    if (m_Axis) m_Axis->set_value(nowValue);
}

void MobileButtonDirHandle::OnAddDown() {
    // Not cleared on release, because it is read only while both flags are set.
    lastDir = 1.0f;
    isAdd = true;
}

void MobileButtonDirHandle::OnAddUp() { isAdd = false; }

void MobileButtonDirHandle::OnSubDown() {
    lastDir = -1.0f;
    isSub = true;
}

void MobileButtonDirHandle::OnSubUp() { isSub = false; }

}  // namespace game
