/*
 * Flips isWarningOn on each click and either starts the endless Flash coroutine or stops it and
 * darkens the images.
 */
#include "vehicles/fittings/WarningLight.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace game {

void WarningLight::Start() {
    m_Button = GetComponent<engine::Button>();
    if (m_Button) m_Button->onClick.AddListener(this, [this] { OnClick(); });
}

void WarningLight::OnClick() {
    engine::Debug::Log(std::string("click") + (isWarningOn ? "True" : "False"), this);
    isWarningOn = !isWarningOn;
    if (isWarningOn) {
        StartCoroutine(Flash(kSwitchSeconds));
        return;
    }
    // Flash waits with a lamp still lit and would light the next one, so it is stopped before the
    // images are cleared.
    StopAllCoroutines();
    for (auto& image : warningLights)
        if (image) image->set_enabled(false);
}

engine::Routine WarningLight::Flash(float switchTime) {
    // An empty list would make the modulo below divide by zero. The warning is logged once per
    // component, however often the button is clicked.
    if (warningLights.empty()) {
        if (!emptyReported_) engine::Debug::LogWarning("WarningLight: no warning light images to flash", this);
        emptyReported_ = true;
        co_return;
    }
    for (size_t i = 0;; ++i) {
        // With three images, i = 4 lights index 1 and darkens the others; an empty slot gives a
        // step with nothing lit.
        size_t lit = i % warningLights.size();
        for (size_t j = 0; j < warningLights.size(); ++j)
            if (warningLights[j]) warningLights[j]->set_enabled(j == lit);
        co_await engine::WaitForSeconds(switchTime);
    }
}

}  // namespace game
