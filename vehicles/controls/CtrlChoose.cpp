/*
 * Moves a scheme number between the preferences and a row of tick marks. Starting reads it, a
 * choice saves it, and both paths end in Freash, which redraws the marks from nowChoose.
 */
#include "vehicles/controls/CtrlChoose.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "vehicles/LevelRuleQuery.h"

namespace game {

int CtrlChoose::StoredCtrlType() {
    const int stored = engine::Prefs::GetInt(kCtrlTypeKey, 0);
    // A stored 3 logs an error and returns 0; the preference itself keeps its old value until the
    // next choice.
    if (stored >= 0 && stored < kSchemeCount) return stored;
    engine::Debug::LogError("CtrlChoose: stored \"CtrlType\" " + std::to_string(stored) +
                            " is not a control scheme; using scheme 0");
    return 0;
}

void CtrlChoose::Start() {
    nowChoose = StoredCtrlType();
    Freash();
}

void CtrlChoose::Choose1() { Choose(0); }
void CtrlChoose::Choose2() { Choose(1); }
void CtrlChoose::Choose3() { Choose(2); }

void CtrlChoose::Choose(int scheme) {
    nowChoose = scheme;
    engine::Prefs::SetInt(kCtrlTypeKey, scheme);
    Freash();
}

void CtrlChoose::Freash() {
    // All marks go dark first, so the early returns below leave none lit.
    for (const auto& tick : yess)
        if (tick) tick->SetActive(false);
    if (LevelRuleQuery::IsDinosaurState()) return;
    // The length of yess is independent of kSchemeCount: with two marks set, the valid scheme 2
    // ends here.
    if (nowChoose < 0 || nowChoose >= static_cast<int>(yess.size())) {
        engine::Debug::LogError("CtrlChoose: no tick mark for scheme " + std::to_string(nowChoose), this);
        return;
    }
    if (const auto& tick = yess[static_cast<size_t>(nowChoose)]) tick->SetActive(true);
}

}  // namespace game
