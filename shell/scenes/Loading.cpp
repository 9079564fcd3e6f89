#include "shell/scenes/Loading.h"

#include "platform/core/Debug.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "shell/TimeManager.h"
#include "shell/scenes/ChangeScene.h"

namespace game {

std::string Loading::loadName;
std::function<bool(const std::string&, float, float)> Loading::fadeToScene;

void Loading::LoadScene(const std::string& sceneName, const std::string& loadingScene) {
    loadName = sceneName;
    ChangeScene::StartChange(loadingScene, 2.0f);
}

void Loading::Start() {
    TimeManager::set_scale(1.0f);
    totleTime = keepTime;
    SetFill(0.0f);
    // Loading "" would leave the game on this screen for good; stay and say so instead.
    hasTarget_ = !loadName.empty();
    if (!hasTarget_) {
        engine::Debug::LogError("Loading: no target scene was set; staying in " +
                                    engine::SceneManager::GetActiveScene().name(),
                                gameObject());
        return;
    }
    if (isAsync) Invoke("StartLoadScene", 1.0f);
}

void Loading::StartLoadScene() {
    if (loadName.empty()) return;
    isStart = true;
    StartCoroutine(LoadInBackground());
}

engine::Routine Loading::LoadInBackground() {
    async = engine::SceneManager::LoadSceneAsync(loadName);
    if (!async) co_return;  // the scene manager has said why
    co_await engine::WaitFor(async);
}

void Loading::Update() {
    if (!hasTarget_) return;
    if (isAsync) {
        if (isStart && async) {
            progress = static_cast<int>(async->progress() * 100.0f);
            value = async->progress();
        }
    } else if (keepTime > 0.0f) {
        const float dt = engine::Time::deltaTime();
        if (totleTime > 0.0f) value = 1.0f - (keepTime - dt) / totleTime;
        keepTime -= dt;
    } else if (!leaving_) {
        // The fader drops requests while it runs, so asking every frame is harmless; one that
        // cannot be made would keep the game here for good, so the target loads directly.
        if (!fadeToScene || !fadeToScene(loadName, 0.5f, 0.2f)) {
            leaving_ = true;
            engine::SceneManager::LoadScene(loadName);
        }
    }
    SetFill(value);
}

void Loading::SetFill(float amount) {
    if (imgFill) imgFill->set_fillAmount(amount);
}

}  // namespace game
