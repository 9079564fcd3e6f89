#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameTypes.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/rule/CarParkUICtrl.h"
#include "levels/rule/InGameMission.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Content.h"
#include "platform/testing/World.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexDataManager.h"
#include "vehicles/camera/SmoothFollow.h"

namespace game::levels_test {

// A level rule in a code-built scene with its HUD texts, panels, stars and follow camera,
// playing a level that has no template, so no car or nodes get in the way of the rule: the
// shipped data table with two levels more, copies of levels 12 and 13's records.
// Plain (not a test fixture) so a table of cases can make a fresh one per case.
struct RuleScene {
    static constexpr int kLevel = 41;
    static constexpr int kLastLevel = 42;  // of this table

    RuleScene() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        std::ifstream in(std::string(CARPARK_SOURCE_DIR) + "/content/resources/vex_data.json");
        std::stringstream shipped;
        shipped << in.rdbuf();
        std::string text = shipped.str();
        for (const auto& [from, to] : {std::pair{"level12", "level41"}, std::pair{"level13", "level42"}}) {
            const std::string key = std::string("\n  \"") + from + "\": ";
            const size_t at = text.find(key);
            std::string record = text.substr(at, text.find('\n', at + 1) - at);
            record.replace(4, std::string(from).size(), to);
            text.insert(text.find('\n', text.find("\n  \"level40\": ") + 1), record);
        }
        tables.InitializeFromText(text);
        VexDataManager::SetCurrent(&tables);
        VexDataExtensions::initDataFlag = true;
        RegisterGameTypes(world.engine().types());
        user()->set_nowlevel(kLevel);
        engine::GameObject* hudObject = world.Create("HUD");
        hud = hudObject->AddComponent<CarParkUICtrl>();
        for (auto* slot : {&hud->gameTimeText, &hud->infoText, &hud->starBonue, &hud->timeBonus, &hud->otherBonus,
                           &hud->totalBonus, &hud->starInfo, &hud->timeInfo, &hud->otherInfo, &hud->bestTime})
            *slot = Child(hudObject->transform(), "text")->AddComponent<engine::Text>();
        hud->pause = Child(hudObject->transform(), "pause", false);
        hud->win = Child(hudObject->transform(), "win", false);
        hud->fail = Child(hudObject->transform(), "fail", false);

        engine::GameObject* ruleObject = world.Create("GameRule");
        ruleObject->SetActive(false);
        rule = ruleObject->AddComponent<CarParkGameRule>();
        rule->uiCtrl = hud;
        rule->ingameMission = ruleObject->AddComponent<InGameMission>();
        rule->star1 = Child(hudObject->transform(), "star1");
        rule->star2 = Child(hudObject->transform(), "star2");
        rule->star3 = Child(hudObject->transform(), "star3");
        follow = world.Create("Camera")->AddComponent<SmoothFollow>();
        for (const char* name : {"Cam1", "Cam2", "Cam4", "Dinosaur", "Dinosaur1"}) {
            SmoothFollowData preset;
            preset.name = name;
            follow->cameraList.push_back(preset);
        }
        rule->followCamera = follow;
        hud->gameRule = rule;
    }
    ~RuleScene() {
        VexDataManager::SetCurrent(nullptr);
        VexDataExtensions::initDataFlag = true;
        engine::Content::SetRoot({});
    }

    engine::GameObject* Child(engine::Transform* parent, const std::string& name, bool active = true) {
        engine::GameObject* go = world.Create(name);
        go->transform()->SetParent(parent);
        go->SetActive(active);
        return go;
    }

    // Wakes the rule and runs its first frame.
    void Begin() {
        rule->gameObject()->SetActive(true);
        world.Step(1);
    }

    static std::shared_ptr<VexUserDataData> user() { return Main::Sington()->GetUserData(); }
    static std::shared_ptr<VexLevelDataData> record(int n = kLevel) { return Main::Sington()->GetNowLevelData(n); }

    VexDataManager tables;
    engine::testing::World world;
    CarParkGameRule* rule = nullptr;
    CarParkUICtrl* hud = nullptr;
    SmoothFollow* follow = nullptr;
};

}  // namespace game::levels_test
