/*
 * Switches scenes by name or build index, either directly or in the background. Start fills the
 * dropdowns and routes their change events to LoadScene, which, like Reload, goes on to
 * ApplicationLoadLevel. That method loads at once or passes an operation to HoldThenActivate,
 * which stores it in loadingAsync. Update polls loadingAsync to drive the progress display, so
 * that field is the link between a running load and its readout.
 */
#include "ui/scenes/SceneLoading.h"

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneLoadingList.h"
#include "ui/dropdown/DropDownItem.h"

namespace game {

std::string SceneLoading::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name(); }

void SceneLoading::LoadLevel(const std::string& name) { engine::SceneManager::LoadScene(name); }

void SceneLoading::LoadLevel(int index) { engine::SceneManager::LoadScene(index); }

std::shared_ptr<engine::SceneLoadOperation> SceneLoading::LoadLevelAsync(const std::string& name) {
    return engine::SceneManager::LoadSceneAsync(name);
}

std::shared_ptr<engine::SceneLoadOperation> SceneLoading::LoadLevelAsync(int index) {
    return engine::SceneManager::LoadSceneAsync(index);
}

void SceneLoading::Start() {
    if (sceneListPrefa) {
        const std::string current = GetCurrentSceneName();
        for (auto& dropdown : changeButton) {
            if (!dropdown) continue;
            dropdown->Init(sceneListPrefa->sceneList, current);
            // The listener is registered with this object as its owner; the lambda picks the
            // LoadScene overload that takes the changed dropdown item.
            dropdown->ValueChangeEvent.AddListener(this, [this](DropDownItem* item) { LoadScene(item); });
        }
    }
    if (loadingSprite) loadingSprite->set_fillAmount(0.0f);
}

void SceneLoading::Update() {
    if (!loadingProcessInfoRoot) return;
    // A finished operation stays in loadingAsync, so isDone has to be tested as well as null.
    // Progress is a fraction: 0.456 fills the sprite to 0.456 and reads "45.60%".
    if (loadingAsync && !loadingAsync->isDone()) {
        const float p = loadingAsync->progress();
        ShowProgress(p, engine::FormatNumber(p * 100.0f, "F2") + "%", true);
    } else {
        // Runs on every idle frame too; SetActive compares the state first, so an already hidden
        // root is not switched again.
        ShowProgress(0.0f, "", false);
    }
}

void SceneLoading::ShowProgress(float fill, const std::string& text, bool shown) {
    if (loadingSprite) loadingSprite->set_fillAmount(fill);
    if (loadingPercentText) loadingPercentText->text = text;
    SetActive(loadingProcessInfoRoot.get(), shown);
}

void SceneLoading::Reload() { ApplicationLoadLevel(GetCurrentSceneName(), background()); }

void SceneLoading::LoadScene(const std::string& sceneName) {
    // Both branches load in the background exactly when loadingProcessInfoRoot is set.
    if (sceneName.empty()) ApplicationLoadLevel(0, background());
    else ApplicationLoadLevel(sceneName, background());
}

void SceneLoading::LoadScene(DropDownItem* item) {
    if (!engine::IsAlive(item)) {
        engine::Debug::LogError("SceneLoading.LoadScene: no dropdown to read a scene from", gameObject());
        return;
    }
    LoadScene(item->Value());
}

namespace {

std::string Describe(const std::string& what, bool isAsync) {
    return what + " -> isAsync" + (isAsync ? "True" : "False") + " Time " +
           engine::ToText(engine::Time::realtimeSinceStartup());
}

}  // namespace

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
    engine::Debug::LogError(Describe("ApplicationLoadLevel -> name" + name, isAsync));
    if (isAsync) {
        HoldThenActivate(LoadLevelAsync(name));
    } else {
        // Dropping an earlier operation makes Update hide the readout instead of showing the
        // progress of a load that this one replaces.
        loadingAsync = nullptr;
        LoadLevel(name);
    }
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    engine::Debug::LogError(Describe("ApplicationLoadLevel -> index" + engine::ToText(index), isAsync));
    if (isAsync) {
        HoldThenActivate(LoadLevelAsync(index));
    } else {
        loadingAsync = nullptr;
        LoadLevel(index);
    }
}

void SceneLoading::HoldThenActivate(std::shared_ptr<engine::SceneLoadOperation> operation) {
    // Stored even when null, which Update treats as no load in progress.
    loadingAsync = operation;
    if (!operation) return;  // the scene manager has said why
    // Activation is held back first and allowed by the delayed call one second later. The lambda
    // holds its own shared_ptr, so it still acts on this operation if loadingAsync has been
    // replaced meanwhile.
    operation->set_allowSceneActivation(false);
    // Real time: a paused test build still switches.
    engine::Tweens::DelayedCall(1.0f, [operation] { operation->set_allowSceneActivation(true); }, true).SetLink(this);
}

void SceneLoading::QuitGame() { engine::Application::Quit(); }

void SceneLoading::SetActive(engine::GameObject* target, bool flag) {
    if (engine::IsAlive(target) && target->activeSelf() != flag) target->SetActive(flag);
}

void SceneLoading::SetActive(engine::Component* target, bool flag) {
    if (engine::IsAlive(target)) SetActive(target->gameObject(), flag);
}

}  // namespace game
