#pragma once

#include <functional>

namespace game {

// What the vehicles ask of the running level rule, which lives in the levels library and
// is not known here. The levels library fills the query when it registers its types; until
// then (menus, tests) no level runs and the answer is false.
class LevelRuleQuery {
public:
    // True while a level rule instance exists and the player steers a dinosaur.
    static std::function<bool()> isDinosaurState;

    // The query's answer; false when nothing is installed or the query fails.
    static bool IsDinosaurState();
};

}  // namespace game
