#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "promotion/windows/PromotDetailFillItem.h"

namespace game::PromotSystem {

class PromotSystemManagers;

// Base of the house windows. Asks the manager whether a game of its kind is ready, shows a
// random one in its views, picks another once a minute of real time, and while nothing is
// ready checks again every 30th frame. Each window lives in a template named like its class,
// made on first display and kept across scenes.
class PromotItem : public engine::Behaviour {
public:
    using GamePtr = PromotDetailFillItem::GamePtr;
    using WindowField = engine::Ref<engine::Behaviour>;

    engine::Ref<PromotDetailFillItem> detailItem;
    std::vector<engine::Ref<PromotDetailFillItem>> additionDetailItems;
    engine::Ref<engine::GameObject> itemRoot;
    bool waitToShow = true;
    float updateBanenrTimeInterval = 60.0f;
    float updateBanenrTimeLeft = 0.0f;

    virtual bool IsPromotInfoReady() { return false; }
    // A game of the kind, preferring one other than `avoid`.
    virtual GamePtr GetPromotInfo(const GamePtr& /*avoid*/) { return nullptr; }

    void CheckInfoState();
    void DisplayInfo(const GamePtr& game);
    // The window's close button.
    void Close() { Hide(this); }

    // The window in `field`, activated; made from the template named like T when there is none.
    // Null when the field holds a window of another class (it is still activated).
    template <class T>
    static T* CheckAndCreate(WindowField& field);
    template <class T>
    static T* Display(WindowField& field) {
        T* window = CheckAndCreate<T>(field);
        if (window) window->CheckInfoState();
        return window;
    }
    static void Hide(engine::Behaviour* window);
    static void Destroy(WindowField& field);

    void Update() override;

protected:
    static PromotSystemManagers* Manager();
};

template <class T>
T* PromotItem::CheckAndCreate(WindowField& field) {
    if (field) {
        field->gameObject()->SetActive(true);
        return dynamic_cast<T*>(field.get());
    }
    const auto* original = engine::Resources::Load<engine::ObjectTemplate>(T::kTemplateName);
    if (!original) {
        engine::Debug::LogError(std::string("PromotItem: the resource \"") + T::kTemplateName + "\" is not a scene object");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(original);
    T* window = go ? go->GetComponent<T>() : nullptr;
    if (!window) {
        engine::Debug::LogError(std::string("PromotItem: the template \"") + T::kTemplateName + "\" has no " +
                                    T::kTemplateName + " on its root",
                                go);
        engine::Object::Destroy(go);
        return nullptr;
    }
    field = window;
    engine::SceneGraph::Current().DontDestroyOnLoad(go);
    go->SetActive(true);
    return window;
}

}  // namespace game::PromotSystem
