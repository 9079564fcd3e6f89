/*
 * Applies the chosen map's record to the scene: textures for the shared materials, intensity for
 * the light, and the scenery index. ChosenMapKey settles which map that is, and Awake runs
 * FreashScene, where one failing piece does not stop the others. The index is static, so code
 * without a SceneChanger at hand can read it afterwards.
 */
#include "levels/mapchoice/SceneChanger.h"

#include <algorithm>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/runtime/ResourceCache.h"
#include "shell/data/Main.h"
#include "shell/data/VexLookup.h"
#include "shell/data/VexSceneDataData.h"

namespace game {

int SceneChanger::index = 0;
int SceneChanger::loadIndex = 0;

// Only reads the stored choice; SceneSelect::Start is what writes a replacement back.
std::string SceneChanger::ChosenMapKey() {
    Main* main = Main::Sington();
    const std::string& stored = main->GetUserData()->nowScene();
    const std::vector<std::string>* maps = main->GetKeysBySchema("SceneData");
    if (!maps || maps->empty()) {
        engine::Debug::LogError("SceneChanger: the data table holds no maps");
        return {};
    }
    if (std::find(maps->begin(), maps->end(), stored) != maps->end()) return stored;
    engine::Debug::LogError("SceneChanger: the chosen map \"" + stored + "\" is no map of the table; " + maps->front() +
                            " is used");
    return maps->front();
}

void SceneChanger::Awake() {
    loadIndex = 0;
    FreashScene();
}

void SceneChanger::FreashScene() {
    const std::string key = ChosenMapKey();
    // With no maps nothing is touched, and index keeps the value of the last dressed scene, or 0
    // at first.
    if (key.empty()) return;
    auto record = TryGetRecord<VexSceneDataData>(Main::Sington()->GetGameDate(), key).record;
    // One row per material; the name serves the error lines only, while the texture string is the
    // resource to load.
    const struct {
        const char* name;
        const std::shared_ptr<engine::Material>& material;
        const std::string& texture;
    } pieces[] = {{"road", road, record->roadTexture()},
                  {"cliff", cliff, record->cliffTexture()},
                  {"two", two, record->twoTexture()},
                  {"ground", ground, record->groundTexture()},
                  {"bottom", bottom, record->bottomTexture()}};
    for (const auto& piece : pieces) {
        if (!piece.material) {
            engine::Debug::LogError(std::string("SceneChanger: the material ") + piece.name + " is not set", gameObject());
            continue;
        }
        // Null when nothing was loaded or the resource is no Texture; both cases end in the error
        // below.
        auto texture = std::dynamic_pointer_cast<engine::Texture>(
            engine::ResourceCache::Current().LoadShared(piece.texture, typeid(engine::Texture)));
        if (!texture) {
            engine::Debug::LogError("SceneChanger: no texture \"" + piece.texture + "\" for the material " + piece.name +
                                        "; it keeps its texture",
                                    gameObject());
            continue;
        }
        // Changes the shared material itself, so whatever draws with it shows the new texture.
        piece.material->SetTexture("_MainTex", std::move(texture));
    }
    engine::GameObject* sun = engine::GameObject::Find("Directional light");
    engine::Light* light = sun ? sun->GetComponent<engine::Light>() : nullptr;
    if (light) light->intensity = record->light();
    else engine::Debug::LogError("SceneChanger: the scene has no \"Directional light\" with a light", gameObject());
    index = record->itemSkin();
}

}  // namespace game
