/*
 * Loads trial scenes into a light test world, without a game host, and drives them by held
 * on-screen buttons or by axes. The fixture points content at the source tree and registers both
 * the game's and the development types before a scene is loaded. Each test then runs simulated
 * time and checks positions, states and components of objects found by path. Errors logged along
 * the way fail the test at teardown.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/DevTypes.h"
#include "app/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/World.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/GuiDrawList.h"
#include "vehicles/air/Helicopter.h"
#include "vehicles/foot/Player.h"

namespace game {
namespace {

// The movers' development scenes, loaded as the development host loads them.
class TrialScene : public ::testing::Test {
protected:
    TrialScene() {
        engine::Content::SetRoot(std::string(CARPARK_SOURCE_DIR) + "/content");
        engine::Content::SetExtraRoots({"dev"});
        RegisterGameTypes(world.engine().types());
        RegisterDevTypes(world.engine().types());
    }
    ~TrialScene() override {
        // The world is a member, so it still exists while this body runs and its log can be read.
        // An otherwise passing test fails here for each error line.
        for (const auto& e : world.log().Messages(engine::LogType::Error)) ADD_FAILURE() << e;
        world.SetAxis("Vertical", 0);
        world.SetAxis("Fire1", 0);
        // The content roots are set through static calls and would outlive the fixture, so both
        // are emptied for the next test.
        engine::Content::SetExtraRoots({});
        engine::Content::SetRoot({});
    }
    void Load(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        world.Step(2);
    }
    // A miss is recorded as a failure but null is still returned, because the fatal ASSERT forms
    // need a function that returns void.
    static engine::GameObject* Find(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // Holds an on-screen button down, as a finger would, and runs the frame that delivers it.
    void Press(const char* path) {
        // No pointer-up follows, so the button stays held through the frames a test runs
        // afterwards. The ASSERT leaves only Press, not the calling test.
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr);
        engine::PointerEventData data;
        engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(go, data, &engine::IPointerDownHandler::OnPointerDown);
        world.Step();
    }
    engine::testing::World world;
};

TEST_F(TrialScene, TheHelicopterSpinsUpOnItsOnScreenClimbButton) {
    Load("HelicopterTrial");
    auto* heli = Find("Helicopter")->GetComponent<Helicopter>();
    ASSERT_NE(heli, nullptr);
    Press("Canvas/LiftUp");
    world.Advance(3.0);
    EXPECT_GT(heli->powerValue, 0.2f);  // the button's axis eases in, then holds at -1
    // Three seconds of climb input raise the power above 0.2, yet the state is still Land.
    EXPECT_EQ(heli->state, Helicopter::HelicoperState::Land);
    EXPECT_NE(Find("Helicopter/Body/Rotor")->transform()->localEulerAngles(),
              engine::Vector3(-90, 0, 0));  // the rotor turns
}

TEST_F(TrialScene, TheWalkerWalksOnItsOnScreenButton) {
    Load("WalkerTrial");
    auto* player = Find("Player")->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    const float z = player->transform()->position().z;
    Press("Canvas/WalkUp");
    world.Advance(1.0);
    EXPECT_EQ(player->state, Player::PlayerState::walk);
    // One second of walking must cover more than 3 units along z, measured from the start
    // position.
    EXPECT_GT(player->transform()->position().z, z + 3.0f);
}

TEST_F(TrialScene, TheMoversMoveAndTheCamerasSetThemselvesUp) {
    Load("MoversTrial");
    engine::GameObject* ball = Find("Ball");
    const float x = ball->transform()->position().x;
    world.SetAxis("Fire1", 1);
    world.Advance(1.0);
    EXPECT_GT(ball->transform()->position().x, x + 3.0f);  // sent off along x
    ASSERT_NE(Find("KeyboardWalker/FireMount"), nullptr);
    // Fire1 is held for the whole second, so a count of 1 also shows that holding it does not
    // repeat the shot.
    EXPECT_EQ(Find("KeyboardWalker/FireMount")->transform()->childCount(), 1);  // the shot, made once
    EXPECT_TRUE(Find("OverlayCamera")->GetComponent<engine::Camera>()->orthographic);
    EXPECT_EQ(Find("Rider")->transform()->position(), Find("Spinner")->transform()->position());
    EXPECT_FALSE(engine::GuiDrawList::Current().commands().empty());  // the debug camera's label
}

}  // namespace
}  // namespace game
