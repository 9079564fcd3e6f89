/*
 * Describes the scene-change components to the type registry, tying each string name to a member.
 * Static members such as ChangeScene::lastSceneName, Loading::loadName and Loading::fadeToScene
 * belong to no single object and are left out.
 */
#include "shell/scenes/ShellSceneTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Dontde.h"
#include "shell/scenes/Loading.h"
#include "shell/scenes/SceneLoadingList.h"

namespace game {

void RegisterShellSceneTypes(engine::TypeRegistry& registry) {
    registry.Type<ChangeScene>("ChangeScene")
        .Base<engine::Behaviour>()
        .Field("image", &ChangeScene::image)
        .Field("nowalpha", &ChangeScene::nowalpha)
        .Field("addtime", &ChangeScene::addtime)
        .Field("isOut", &ChangeScene::isOut)
        .Field("loadName", &ChangeScene::loadName)
        .Field("lastTime", &ChangeScene::lastTime);

    // The running state async, hasTarget_ and leaving_ is not registered. The method name has to
    // match the string that Loading::Start passes to Invoke.
    registry.Type<Loading>("Loading")
        .Base<engine::Behaviour>()
        .Field("isAsync", &Loading::isAsync)
        .Field("keepTime", &Loading::keepTime)
        .Field("totleTime", &Loading::totleTime)
        .Field("value", &Loading::value)
        .Field("progress", &Loading::progress)
        .Field("isStart", &Loading::isStart)
        .Field("imgFill", &Loading::imgFill)
        .Method("StartLoadScene", &Loading::StartLoadScene);

    // Dontde holds no data, so its clean-up action is the only entry.
    registry.Type<Dontde>("Dontde").Base<engine::Behaviour>().Method("sas", &Dontde::sas);

    registry.Type<SceneLoadingList>("SceneLoadingList")
        .Base<engine::Behaviour>()
        .Field("sceneList", &SceneLoadingList::sceneList);
}

}  // namespace game
