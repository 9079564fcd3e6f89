/*
 * Notes the frame on which a held scene activation is released.
 */
#include "platform/runtime/SceneLoadOperation.h"

#include "platform/runtime/Time.h"

namespace engine {

void SceneLoadOperation::set_allowSceneActivation(bool value) {
    // Stamps the change from false to true; repeating true must not push activation back.
    if (value && !allowSceneActivation_) allowedOnFrame_ = Time::frameCount();
    allowSceneActivation_ = value;
}

}  // namespace engine
