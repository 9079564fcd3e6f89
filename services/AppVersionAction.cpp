/*
 * Walks a list of version entries and runs those whose stored flag is not yet 1, logging each
 * outcome.
 */
#include "services/AppVersionAction.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"

namespace game {

void AppVersionAction::VersionAction::CheckAndInvoke(const std::vector<VersionAction>& actions) {
    for (const VersionAction& entry : actions) {
        const std::string key = entry.prefsKey();
        if (engine::Prefs::GetInt(key, 0) == 1) {
            engine::Debug::Log(key + " Has Been Invoke Addition Action");
            continue;
        }
        // Marked first: an action that fails part-way is never run a second time.
        engine::Prefs::SetInt(key, 1);
        // A standard exception is logged and the loop moves on, so one failing entry does not keep
        // later ones from running.
        try {
            engine::Debug::Log(key + " begin Invoke Addition Action");
            if (entry.additionAction) entry.additionAction();
            engine::Debug::Log(key + " end Invoke Addition Action");
        } catch (const std::exception& e) {
            engine::Debug::Log(key + " exception Invoke Addition Action : " + e.what());
        }
    }
    engine::Debug::Log("End VersionAction Checker");
}

// The braces make an empty list, so the loop body is skipped and just the closing line is logged.
void AppVersionAction::Start() { VersionAction::CheckAndInvoke({}); }

}  // namespace game
