#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/runtime/SceneLoadOperation.h"

namespace engine {
class Component;
class Image;
class Text;
}  // namespace engine

namespace game {

class DropDownItem;
class SceneLoadingList;

// The scene switcher of test builds: dropdowns listing the scenes, loads by name or index,
// and, when a progress display is set, background loads held for a second with a
// percentage readout. Every scene reference may be missing; that part is skipped.
class SceneLoading : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> loadingProcessInfoRoot;  // set: loads run in the background
    engine::Ref<engine::Text> loadingPercentText;
    engine::Ref<engine::Image> loadingSprite;
    std::shared_ptr<engine::SceneLoadOperation> loadingAsync;
    engine::Ref<SceneLoadingList> sceneListPrefa;
    std::vector<engine::Ref<DropDownItem>> changeButton;

    static std::string GetCurrentSceneName();
    static void LoadLevel(const std::string& name);
    static void LoadLevel(int index);
    static std::shared_ptr<engine::SceneLoadOperation> LoadLevelAsync(const std::string& name);
    static std::shared_ptr<engine::SceneLoadOperation> LoadLevelAsync(int index);

    void Reload();
    // An empty name loads the first scene of the build list.
    void LoadScene(const std::string& sceneName);
    void LoadScene(DropDownItem* item);
    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void QuitGame();
    void SetActive(engine::GameObject* target, bool flag);
    void SetActive(engine::Component* target, bool flag);

    void Start() override;
    void Update() override;

private:
    bool background() const { return static_cast<bool>(loadingProcessInfoRoot); }
    void HoldThenActivate(std::shared_ptr<engine::SceneLoadOperation> operation);
    void ShowProgress(float fill, const std::string& text, bool shown);
};

}  // namespace game
