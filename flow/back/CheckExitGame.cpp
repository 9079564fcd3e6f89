/*
 * Polls the back key each frame and, when no test objects, requests an interstitial if asked,
 * creates the exit dialog and keeps a reference to it. That reference blocks a second dialog.
 * Nothing here clears it, so the key depends on it testing false once ExitGame destroys the
 * dialog's object.
 */
#include "flow/back/CheckExitGame.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/SceneManager.h"
#include "promotion/PromotMoreGamesList.h"
#include "promotion/PromotSystemManagers.h"
#include "services/SDKManager.h"

namespace game {

void CheckExitGame::Update() {
    // Tested before the key, so a missing prefab is reported on every frame.
    if (!exitGamePrefab) {
        engine::Debug::LogError(gameObject()->name() + " --> Null ExitGame Prefab", gameObject());
        return;
    }
    if (!BackKeyOpensDialog()) return;
    if (showAdaBeforeDialog) SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
    engine::GameObject* dialog = engine::Instantiate(exitGamePrefab.get());
    if (!dialog) return;
    dialog->set_name("ExitGame");
    exitGameInstance = dialog;
}

// In this order, so the more-games singletons are not made while an earlier test already
// keeps the key inert.
bool CheckExitGame::BackKeyOpensDialog() const {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return false;
    // A case-sensitive substring match: "LevelLoading" blocks the key, "loading" does not.
    if (engine::SceneManager::GetActiveScene().name().find("Loading") != std::string::npos) return false;
    if (exitGameInstance) return false;
    if (PromotSystem::PromotSystemManagers* promotion = PromotSystem::PromotSystemManagers::Instance();
        promotion && promotion->InShowingPromotMoregames())
        return false;
    if (PromotMoreGamesList* list = PromotMoreGamesList::Instance(); list && list->InShowingPromotMoregameList())
        return false;
    return true;
}

}  // namespace game
