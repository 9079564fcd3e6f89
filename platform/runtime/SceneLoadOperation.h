#pragma once

#include <string>

#include "platform/core/AsyncOperation.h"
#include "platform/runtime/LoadSceneMode.h"

namespace engine {

// A scene loading in the background. Its progress stops at 0.9 while activation is held
// (allowSceneActivation false); once allowed, the scene becomes active on a later frame and
// the operation is done.
class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(std::string sceneName, LoadSceneMode mode) : sceneName_(std::move(sceneName)), mode_(mode) {}

    bool allowSceneActivation() const { return allowSceneActivation_; }
    void set_allowSceneActivation(bool value);

    const std::string& sceneName() const { return sceneName_; }
    LoadSceneMode mode() const { return mode_; }

private:
    friend class SceneLoader;

    std::string sceneName_;
    LoadSceneMode mode_;
    bool allowSceneActivation_ = true;
    int allowedOnFrame_ = 0;  // the frame activation was last allowed on
};

}  // namespace engine
