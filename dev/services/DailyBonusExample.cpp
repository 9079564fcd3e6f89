/*
 * Opens the bonus canvas from a resource, logging an error if it is missing, and rewrites the
 * stored day and claim flag for trying the bonus again.
 */
#include "dev/services/DailyBonusExample.h"

#include "platform/core/Debug.h"
#include "platform/io/Calendar.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"

namespace game {

void DailyBonusExample::OnOpen() {
    auto* original = engine::Resources::Load<engine::ObjectTemplate>("DailyBonusCanvas");
    if (!original) {
        engine::Debug::LogError("DailyBonusExample: no \"DailyBonusCanvas\" resource", this);
        return;
    }
    engine::Instantiate(original);
}

void DailyBonusExample::OneDayLater() {
    // d grows after the write: from d = 0, with today as day 100, successive presses store 100, 99
    // and 98.
    engine::Prefs::SetInt("NowDay", engine::Calendar::LocalDayNumber() - d);
    d += 1;
    engine::Prefs::SetInt("HasGotReward", 0);
    engine::Debug::Log("OneDayLater", this);
}

}  // namespace game
