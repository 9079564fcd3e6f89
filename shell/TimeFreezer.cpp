/*
 * Turns a component's enable and disable into taking and releasing a time lock. The lock is held
 * under the component's own object, and TimeManager does the actual bookkeeping.
 */
#include "shell/TimeFreezer.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneGraph.h"
#include "shell/TimeManager.h"

namespace game {
namespace {

// Scene names and keywords are plain ASCII, so folding them needs no locale.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

void TimeFreezer::OnEnable() {
    if (alwaysFreeze || CheckSceneKeywords()) FreezeTime();
}

void TimeFreezer::OnDisable() {
    // The keywords are tested against the scene active now, which may differ from the one active
    // on enable.
    if (alwaysUnFreeze || CheckSceneKeywords()) UnFreezeTime();
}

bool TimeFreezer::CheckSceneKeywords() const {
    if (freezeTimeSceneKeywords.empty()) return false;
    const std::string sceneName = Upper(engine::Scene(engine::SceneGraph::Current().activeScene()).name());
    // Keyword "shop" matches scene "CarShop1", since "CARSHOP1" contains "SHOP". An empty keyword
    // matches every scene.
    for (const std::string& keyword : freezeTimeSceneKeywords)
        if (sceneName.find(Upper(keyword)) != std::string::npos) return true;
    return false;
}

void TimeFreezer::FreezeTime() { FreezeTime(gameObject()); }

void TimeFreezer::UnFreezeTime() { UnFreezeTime(gameObject()); }

void TimeFreezer::FreezeTime(engine::GameObject* item) { TimeManager::FreezeTime(item); }

void TimeFreezer::UnFreezeTime(engine::GameObject* item) { TimeManager::UnFreezeTime(item); }

}  // namespace game
