#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTypes.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/dialogs/FadeEffect.h"

namespace game::dialogs_test {

// Answers sent by name land here, with the real time they arrived at.
struct Receiver : engine::Behaviour {
    std::vector<std::string> calls;
    std::vector<float> times;
    void Record(const char* what) {
        calls.emplace_back(what);
        times.push_back(engine::Time::realtimeSinceStartup());
    }
    void DoRide() { Record("DoRide"); }
    void GoShop() { Record("GoShop"); }
    void BuyYes() { Record("BuyYes"); }
};

// A fresh world with the game's own content folder, the game's types, an overlay
// canvas and an event system.
class DialogWorld : public ::testing::Test {
protected:
    DialogWorld() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        engine::TypeRegistry& types = world.engine().types();
        // Every game type: the message box carries the rate-me stars of the services.
        RegisterGameTypes(types);
        types.Type<Receiver>("DialogsTest.Receiver")
            .Base<engine::Behaviour>()
            .Method("DoRide", &Receiver::DoRide)
            .Method("GoShop", &Receiver::GoShop)
            .Method("BuyYes", &Receiver::BuyYes);
        FadeEffect::LastSceneName.clear();

        engine::GameObject* go = world.Create("Canvas");
        canvas = go->AddComponent<engine::Canvas>();
        root = static_cast<engine::RectTransform*>(go->transform());
        world.Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    ~DialogWorld() override { engine::Content::SetRoot({}); }

    // A rect under `parent` (the canvas when none), centred on it.
    engine::RectTransform* Rect(const std::string& name, float w, float h, engine::Transform* parent = nullptr) {
        engine::RectTransform* rt = engine::RectTransform::Ensure(world.Create(name));
        rt->SetParent(parent ? parent : root, false);
        rt->set_sizeDelta({w, h});
        return rt;
    }

    Receiver* MakeReceiver(const std::string& name = "Receiver") {
        return world.Create(name)->AddComponent<Receiver>();
    }

    std::vector<std::string> Errors() { return world.log().Messages(engine::LogType::Error); }

    engine::testing::World world;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* root = nullptr;
};

}  // namespace game::dialogs_test
