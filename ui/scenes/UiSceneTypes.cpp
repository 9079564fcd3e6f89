/*
 * Describes SceneLoading to the type registry: its base, the scene references it needs, and the
 * methods that can be reached by name.
 */
#include "ui/scenes/UiSceneTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/scenes/SceneLoadingList.h"
#include "ui/dropdown/DropDownItem.h"
#include "ui/scenes/SceneLoading.h"

namespace game {

void RegisterUiSceneTypes(engine::TypeRegistry& registry) {
    using T = SceneLoading;
    // loadingAsync is left out because it is state of a running load. LoadScene is overloaded, so
    // the cast is needed to select the string version.
    registry.Type<T>("SceneLoading")
        .Base<engine::Behaviour>()
        .Field("loadingProcessInfoRoot", &T::loadingProcessInfoRoot)
        .Field("loadingPercentText", &T::loadingPercentText)
        .Field("loadingSprite", &T::loadingSprite)
        .Field("sceneListPrefa", &T::sceneListPrefa)
        .Field("changeButton", &T::changeButton)
        .Method("Reload", &T::Reload)
        .Method("LoadScene", static_cast<void (T::*)(const std::string&)>(&T::LoadScene))
        .Method("QuitGame", &T::QuitGame);
}

}  // namespace game
