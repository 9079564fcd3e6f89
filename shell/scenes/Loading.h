#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/runtime/SceneLoadOperation.h"

namespace engine {
class Image;
}

namespace game {

// The component of the scene "Loading": a heavy change first fades to that scene, then this
// loads the real target while a bar fills. Background mode starts the load one second in and
// lets the engine switch when it completes; plain mode waits keepTime and hands the target
// to the game's fader.
class Loading : public engine::Behaviour {
public:
    // The target of the current heavy change, kept for the run.
    static std::string loadName;

    bool isAsync = true;
    float keepTime = 0.0f;
    float totleTime = 0.0f;
    float value = 0.0f;
    int progress = 0;
    bool isStart = false;
    std::shared_ptr<engine::SceneLoadOperation> async;
    engine::Ref<engine::Image> imgFill;

    // How plain mode leaves for its target (scene, fade seconds, hold seconds); true while a
    // fade is under way. The fader lives in the UI library above this one, and the game host
    // installs it here; without it, or when it cannot make a fader, the target loads directly.
    static std::function<bool(const std::string&, float, float)> fadeToScene;

    // Remembers the target and fades to the loading scene. While a change runs only the
    // target is replaced, so the loading scene goes to the latest one.
    static void LoadScene(const std::string& sceneName, const std::string& loadingScene);

    void Start() override;
    void Update() override;
    void StartLoadScene();

private:
    engine::Routine LoadInBackground();
    void SetFill(float amount);
    bool hasTarget_ = false;
    bool leaving_ = false;  // the target was loaded directly; nothing more to ask
};

}  // namespace game
