#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "levels/joints/JointItemSequenceAction.h"
#include "levels/joints/RotateLocalItem.h"
#include "levels/nodes/NodeCalculate.h"
#include "levels/props/PlayerEnterEvent.h"
#include "levels/rule/CarParkGameRule.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/runtime/Content.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "shell/data/Main.h"
#include "tests/support/OfflinePromotion.h"
#include "tests/support/PlayScript.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// Level 17's farm gate, driven by the level's script: shut while the tractor sets off, it
// opens (latch up, both leaves swung away) once the tractor is in the volume before it, and
// is open before the tractor gets there; a tractor that stands short of the volume finds it shut.
// The gate counter, hidden until then, counts the gate as it begins to open and again once open.
TEST(FarmGate, OpensAsTheTractorDrivesUpAndStaysShutForOneThatStops) {
    for (const bool drive : {true, false}) {
        SCOPED_TRACE(drive ? "driving up" : "standing");
        engine::testing::TempFolder data;
        engine::LogCapture log;
        GameHost::Options o = test_support::DrivenLevelGame(data, (drive ? test_support::LevelDrive("level17.txt") : ""));
        {
            GameHost host(o);
            ASSERT_TRUE(host.ok());
            Main::Sington()->GetUserData()->set_nowlevel(17);
            host.Run(60, 1.0 / 60.0);
            auto opener = engine::GameObject::FindObjectsOfType<JointItems::JointItemSequenceAction>();
            // The yard's signal has a volume of its own: the gate's is the one named for it.
            std::vector<PlayerEnterEvent*> volume;
            for (auto* v : engine::GameObject::FindObjectsOfType<PlayerEnterEvent>())
                if (v->name() == "GateTrigger") volume.push_back(v);
            ASSERT_EQ(opener.size(), 1u);
            ASSERT_EQ(volume.size(), 1u);
            engine::Transform* gate = opener.front()->transform()->parent();
            auto leaf = [&](const char* name) { return gate->Find(name)->GetComponent<JointItems::RotateLocalItem>(); };
            EXPECT_FLOAT_EQ(leaf("LeafWest")->GetPercentValue(), 100.0f) << "shut";
            EXPECT_FLOAT_EQ(leaf("LeafEast")->GetPercentValue(), 0.0f);
            NodeCalculate* counter = NodeCalculate::GetInstance();
            ASSERT_TRUE(counter && counter->showtext);
            auto* fade = counter->GetComponent<engine::CanvasGroup>();
            ASSERT_NE(fade, nullptr);
            EXPECT_EQ(counter->showtext->text, "0/0");
            EXPECT_EQ(fade->alpha, 0.0f) << "hidden until a gate begins to open";

            CarParkGameRule* rule = CarParkGameRule::single.get();
            ASSERT_TRUE(rule && rule->userCar);
            const float gateZ = gate->position().z;
            float openAtZ = -1;
            std::string atBegin;
            for (int i = 0; i < 60 * 12 && openAtZ < 0; ++i) {
                host.Run(1, 1.0 / 60.0);
                if (volume.front()->entered && atBegin.empty()) atBegin = counter->showtext->text;
                if (leaf("LeafWest")->GetPercentValue() == 0.0f && leaf("LeafEast")->GetPercentValue() == 100.0f)
                    openAtZ = rule->userCar->transform()->position().z;
            }
            host.Run(2, 1.0 / 60.0);  // the last step reports its end on the frame after it arrives, at the latest
            if (drive) {
                EXPECT_TRUE(volume.front()->entered);
                ASSERT_GE(openAtZ, 0.0f) << "the gate opened";
                EXPECT_LT(openAtZ, gateZ - 5.0f) << "before the tractor got there";
                EXPECT_NEAR(gate->Find("Latch")->localPosition().y, 1.4f, 1e-3f) << "the latch lifted first";
                EXPECT_NEAR(gate->Find("LeafWest")->localEulerAngles().y, 270.0f, 0.5f);
                EXPECT_NEAR(gate->Find("LeafEast")->localEulerAngles().y, 90.0f, 0.5f);
                EXPECT_EQ(atBegin, "0/1") << "counted as it begins to open";
                EXPECT_EQ(counter->showtext->text, "1/1") << "and again once open";
                EXPECT_EQ(fade->alpha, 1.0f);
            } else {
                EXPECT_FALSE(volume.front()->entered);
                EXPECT_LT(openAtZ, 0.0f) << "still shut";
                EXPECT_EQ(counter->showtext->text, "0/0");
                EXPECT_EQ(fade->alpha, 0.0f);
            }
        }
        for (const auto& e : test_support::ErrorsBesidesOfflinePromotion(log)) ADD_FAILURE() << e;
    }
    engine::Content::SetRoot({});
}

}  // namespace
}  // namespace game
