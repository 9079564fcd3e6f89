/*
 * Counts Update calls and writes the rate into info once per period.
 */
#include "shell/screen/ShowTestInfo.h"

#include "platform/core/Format.h"
#include "platform/runtime/Time.h"

namespace game {

void ShowTestInfo::Start() { m_FpsNextPeriod = engine::Time::realtimeSinceStartup() + fpsMeasurePeriod; }

void ShowTestInfo::Update() {
    ++m_FpsAccumulator;
    if (engine::Time::realtimeSinceStartup() > m_FpsNextPeriod) {
        m_CurrentFps = static_cast<int>(m_FpsAccumulator / fpsMeasurePeriod);
        m_FpsAccumulator = 0;
        // Steps from the old deadline, not from the current time, so lateness does not add up.
        m_FpsNextPeriod += fpsMeasurePeriod;
        if (info) info->text = engine::Format(display, m_CurrentFps);
    }
}

}  // namespace game
