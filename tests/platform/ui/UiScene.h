#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"

namespace engine::uitest {

// A fresh world with an overlay canvas over a 1280 x 720 screen and an event system, and a
// helper that places rects in screen pixels (lower-left corner and size).
class UiScene {
public:
    UiScene() {
        RegisterUiTypes(world.engine().types());
        GameObject* go = world.Create("Canvas");
        canvas = go->AddComponent<Canvas>();
        root = static_cast<RectTransform*>(go->transform());
        eventSystem = world.Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A child of `parent` (the canvas when none) anchored at the parent's lower-left corner.
    RectTransform* Rect(const std::string& name, float x, float y, float w, float h, RectTransform* parent = nullptr) {
        RectTransform* rt = RectTransform::Ensure(world.Create(name));
        rt->SetParent(parent ? parent : root, false);
        rt->set_anchorMin({0, 0});
        rt->set_anchorMax({0, 0});
        rt->set_pivot({0, 0});
        rt->set_sizeDelta({w, h});
        rt->set_anchoredPosition({x, y});
        return rt;
    }

    template <class T>
    T* Add(const std::string& name, float x, float y, float w, float h, RectTransform* parent = nullptr) {
        return Rect(name, x, y, w, h, parent)->gameObject()->template AddComponent<T>();
    }

    testing::World world;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
    EventSystem* eventSystem = nullptr;
};

}  // namespace engine::uitest
