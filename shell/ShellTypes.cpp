/*
 * Publishes the two time components to the type registry under string names, tying each name to a
 * member pointer. The strings are separate from the C++ identifiers, so renaming a member in code
 * leaves its registered name as it was.
 */
#include "shell/ShellTypes.h"

#include "platform/core/TypeRegistry.h"
#include "shell/TimeFreezer.h"
#include "shell/TimeManager.h"

namespace game {

void RegisterShellTypes(engine::TypeRegistry& registry) {
    // The static scale and freeze calls are not registered, so by name only the per-instance
    // members below can be reached. FreezeTime is overloaded on TimeFreezer, which is why its
    // pointer needs a cast.
    registry.Type<TimeManager>("TimeManager")
        .Base<engine::Behaviour>()
        .Field("preTimeScale", &TimeManager::preTimeScale)
        .Field("lockTimeFreezeItems", &TimeManager::lockTimeFreezeItems)
        .Field("initialised", &TimeManager::initialised)
        .Field("willDestroy", &TimeManager::willDestroy)
        .Method("Init", &TimeManager::Init)
        .Method("AddLockTimeFreezeItem", &TimeManager::AddLockTimeFreezeItem)
        .Method("RemoveLockTimeFreezeItem", &TimeManager::RemoveLockTimeFreezeItem);

    // Content and buttons call the no-argument forms; the object forms are for code.
    registry.Type<TimeFreezer>("TimeFreezer")
        .Base<engine::Behaviour>()
        .Field("alwaysFreeze", &TimeFreezer::alwaysFreeze)
        .Field("alwaysUnFreeze", &TimeFreezer::alwaysUnFreeze)
        .Field("freezeTimeSceneKeywords", &TimeFreezer::freezeTimeSceneKeywords)
        .Method("FreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::FreezeTime))
        .Method("UnFreezeTime", static_cast<void (TimeFreezer::*)()>(&TimeFreezer::UnFreezeTime))
        .Method("CheckSceneKeywords", &TimeFreezer::CheckSceneKeywords);
}

}  // namespace game
