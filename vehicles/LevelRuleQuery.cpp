/*
 * Forwards a yes-or-no question to an installed callback, and answers false when there is none or
 * it throws a standard exception.
 */
#include "vehicles/LevelRuleQuery.h"

#include <exception>

#include "platform/core/Debug.h"

namespace game {

std::function<bool()> LevelRuleQuery::isDinosaurState;

bool LevelRuleQuery::IsDinosaurState() {
    if (!isDinosaurState) return false;
    try {
        return isDinosaurState();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("LevelRuleQuery: the dinosaur-state query failed: ") + e.what());
        return false;
    }
}

}  // namespace game
