#include "services/RatemeLevelHandler.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"

namespace game {

engine::Ref<RatemeLevelHandler> RatemeLevelHandler::instance;

RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (instance) return instance.get();
    auto* prefab = engine::Resources::Load<engine::ObjectTemplate>("RatemeLevelHandler");
    engine::GameObject* go = prefab ? engine::Instantiate(prefab) : nullptr;
    auto* handler = go ? go->GetComponent<RatemeLevelHandler>() : nullptr;
    if (!handler) {
        engine::Debug::LogError("The \"RatemeLevelHandler\" resource holds no rate-me handler");
        return nullptr;
    }
    go->set_name("RatemeLevelHandler");
    engine::SceneGraph::Current().DontDestroyOnLoad(go);
    instance = handler;
    return handler;
}

void RatemeLevelHandler::CompleteLevel(const std::string&, std::function<void()> callBack) {
    if (!callBack) return;
    try {
        callBack();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Callback Excute Error:") + e.what(), this);
    }
}

}  // namespace game
