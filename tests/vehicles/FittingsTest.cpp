/*
 * Exercises the small parts fitted to a vehicle: rear lamps, hazard lights, engine sound, steering
 * parts, driver, radio and police figures. Most of them poll CarInput or the time scale each
 * frame, so a test sets an axis or button, steps the world and reads the colour, angle or
 * animation state. Others react to a click, a notification or a direct call. Input, time scale and
 * mixer volume are shared state, which is why tests put them back after changing them.
 */
#include <string>
#include <vector>

#include "VehicleWorld.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/PersistentAudioSettings.h"
#include "platform/core/Random.h"
#include "platform/input/CarInput.h"
#include "platform/physics/CarController.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/TimeManager.h"
#include "vehicles/fittings/BackLight.h"
#include "vehicles/fittings/CarAudioDeal.h"
#include "vehicles/fittings/CarInsideRadio.h"
#include "vehicles/fittings/DriverMan.h"
#include "vehicles/fittings/PoliceContral.h"
#include "vehicles/fittings/TLJHear.h"
#include "vehicles/fittings/WarningLight.h"

namespace game::vehicles_test {
namespace {

using engine::CarInput;
using engine::GameObject;

using Fittings = VehicleWorld;

// One row holds the player's input, whether the car may be controlled, and which lamps should then
// glow. The turn lights a lamp only together with throttle or reverse.
struct LampCase {
    const char* what;
    bool jump;
    float vertical;
    float horizontal;
    bool driving;
    bool leftLit;
    bool rightLit;
};

TEST_F(Fittings, RearLampsLightWithTheHandbrakeOrTheTurnToTheirSide) {
    const std::vector<LampCase> cases = {
        {"idle", false, 0, 0, true, false, false},
        {"handbrake lights both", true, 0, 0, true, true, true},
        {"handbrake under throttle", true, 1, 0, true, true, true},
        {"throttle straight on", false, 1, 0, true, false, false},
        {"throttle steering right", false, 1, 0.5f, true, false, true},
        {"reverse steering left", false, -1, -0.5f, true, true, false},
        {"steering without throttle", false, 0, 1, true, false, false},
        {"not driving", true, 1, 1, false, false, false},
    };
    for (const LampCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* car = world.Create("Car");
        auto* controller = car->AddComponent<engine::CarController>();
        controller->useCarInput = false;
        // This flag gates the lamps as a whole: the last row holds the handbrake, throttle and
        // steering at once and still expects both dark.
        controller->canControl = c.driving;
        BackLight* lamps[2];
        for (int side = 0; side < 2; ++side) {
            // The lamp sits two levels below the controller, so it has to search up through its
            // parents to find the car.
            GameObject* lamp = Child(Child(car, "Lamps"), side ? "Right" : "Left");
            lamp->AddComponent<engine::SpriteRenderer>()->color = engine::Color(1, 0, 0, 1);
            lamps[side] = lamp->AddComponent<BackLight>();
            // Set before the first step, so the lamp knows its side from its first frame on.
            lamps[side]->isRight = side == 1;
        }
        world.Step(1);
        EXPECT_EQ(lamps[0]->targetCar.get(), controller) << "found on the root";
        // The sprite was given full alpha, so the zero shows that the lamp darkens itself at the
        // start. Only alpha changes; the red stays.
        EXPECT_FLOAT_EQ(lamps[0]->sprender->color.a, 0.0f) << "starts dark";
        EXPECT_FLOAT_EQ(lamps[0]->sprender->color.r, 1.0f);
        if (c.jump) CarInput::SetButtonDown("Jump");
        CarInput::SetAxis("Vertical", c.vertical);
        CarInput::SetAxis("Horizontal", c.horizontal);
        world.Step(1);
        // A single frame closes one twelfth of the gap from 0 to 1, so a lit lamp shows about
        // 0.083 and an unlit one exactly its start value.
        EXPECT_NEAR(lamps[0]->sprender->color.a, c.leftLit ? 1.0f / 12.0f : 0.0f, 1e-5f);
        EXPECT_NEAR(lamps[1]->sprender->color.a, c.rightLit ? 1.0f / 12.0f : 0.0f, 1e-5f);
        // Inputs are global, so they are released here, and a frame passes before the next car is
        // built.
        CarInput::SetButtonUp("Jump");
        CarInput::SetAxis("Vertical", 0);
        CarInput::SetAxis("Horizontal", 0);
        engine::Object::DestroyImmediate(car);
        world.Step(1);
    }
}

TEST_F(Fittings, ALampClosesATwelfthOfTheGapPerFrameWithoutACar) {
    GameObject* lamp = world.Create("Lamp");
    auto* sprite = lamp->AddComponent<engine::SpriteRenderer>();
    auto* light = lamp->AddComponent<BackLight>();
    world.Step(1);
    EXPECT_FALSE(light->targetCar) << "a lamp on its own is always allowed to light";
    CarInput::SetButtonDown("Jump");
    float expected = 0.0f;
    for (int i = 0; i < 3; ++i) {
        world.Step(1);
        // The step shrinks as the gap does: about 0.083, then 0.160, then 0.230. The lamp
        // approaches full brightness without passing it.
        expected += (1.0f - expected) / 12.0f;
        EXPECT_NEAR(sprite->color.a, expected, 1e-5f);
    }
    CarInput::SetButtonUp("Jump");
    world.Step(1);
    // Fading works the same way toward zero, so one frame leaves eleven twelfths of the
    // brightness, about 0.211.
    EXPECT_NEAR(sprite->color.a, expected * 11.0f / 12.0f, 1e-5f);
}

// Builds a button with three lamp images on it and runs one frame, so that the hazard script has
// hooked itself to the click before a test invokes it.
class Hazards : public VehicleWorld {
protected:
    Hazards() {
        GameObject* go = world.Create("Hazard");
        go->AddComponent<engine::RectTransform>();
        button = go->AddComponent<engine::Button>();
        hazard = go->AddComponent<WarningLight>();
        for (int i = 0; i < 3; ++i) hazard->warningLights.push_back(Child(go, "Lamp")->AddComponent<engine::Image>());
        world.Step(1);
    }
    // Gives one digit per lamp in list order, so "010" means that only the second is on.
    std::string Lit() const {
        std::string s;
        for (auto& image : hazard->warningLights) s += image->enabled() ? '1' : '0';
        return s;
    }
    engine::Button* button = nullptr;
    WarningLight* hazard = nullptr;
};

TEST_F(Hazards, OnCyclesTheLampsAndOffDarkensThem) {
    button->onClick.Invoke();
    // The log line carries the state before the click: False when the lights go on, True when they
    // go off.
    EXPECT_TRUE(world.log().Contains("clickFalse"));
    EXPECT_EQ(Lit(), "100");
    world.Advance(0.5);
    EXPECT_EQ(Lit(), "010");
    // Half a second moved the light on by one lamp; this further second moves it by two, past the
    // third and back to the first.
    world.Advance(1.0);
    EXPECT_EQ(Lit(), "100") << "round and round";

    TimeManager::set_scale(0.0f);
    world.Advance(2.0);
    EXPECT_EQ(Lit(), "100") << "a pause holds the lamps";
    TimeManager::set_scale(1.0f);

    button->onClick.Invoke();
    EXPECT_TRUE(world.log().Contains("clickTrue"));
    EXPECT_EQ(Lit(), "000");
    // Longer than a full round of the three lamps, so a routine still running would have lit one
    // again.
    world.Advance(2.0);
    EXPECT_EQ(Lit(), "000") << "no routine left running";
}

TEST_F(Hazards, TwoQuickClicksEndDark) {
    button->onClick.Invoke();
    // The second click comes one frame later, while the routine from the first is still waiting
    // for its next lamp. It must stop that routine as well as darken the lamps.
    world.Step(1);
    button->onClick.Invoke();
    world.Advance(2.0);
    EXPECT_EQ(Lit(), "000");
    EXPECT_FALSE(hazard->isWarningOn);
}

TEST_F(Hazards, NoImagesIsReportedOnceAndNothingElse) {
    hazard->warningLights.clear();
    // Four clicks cover switching on and off twice, yet the warning may appear only once in total.
    for (int i = 0; i < 4; ++i) {
        button->onClick.Invoke();
        world.Step(1);
    }
    EXPECT_EQ(world.log().Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(Fittings, TheCarSoundObeysPauseAndTheStoredSoundSwitch) {
    GameObject* go = world.Create("Car");
    auto* source = go->AddComponent<engine::AudioSource>();
    go->AddComponent<CarAudioDeal>();
    world.Step(1);
    EXPECT_TRUE(source->enabled()) << "nothing stored counts as sound on";
    // The sound needs both a running clock and a mixer volume above zero. Each is switched off and
    // on again in turn, with one frame in between because the script checks them as it updates.
    TimeManager::set_scale(0.0f);
    world.Step(1);
    EXPECT_FALSE(source->enabled());
    TimeManager::set_scale(1.0f);
    world.Step(1);
    EXPECT_TRUE(source->enabled());
    engine::PersistentAudioSettings::SetMixerVolume(0.0f);
    world.Step(1);
    EXPECT_FALSE(source->enabled());
    engine::PersistentAudioSettings::SetMixerVolume(1.0f);
    world.Step(1);
    EXPECT_TRUE(source->enabled());
}

TEST_F(Fittings, TheFrontPartTurnsWithTheSteeringAtItsOwnPace) {
    auto* head = world.Create("Head")->AddComponent<TLJHear>();
    CarInput::SetAxis("Horizontal", 1.0f);
    world.Step(1);
    // The part turns at 50 degrees per second, about 0.83 in one frame. At that pace the limit of
    // 4 is reached in the fifth frame, and the following second shows that it stays there.
    EXPECT_NEAR(head->nowangel, 50.0f / 60.0f, 1e-4f);
    world.Advance(1.0);
    EXPECT_FLOAT_EQ(head->nowangel, 4.0f);
    engine::Vector3 e = head->transform()->localEulerAngles();
    // Euler angles are reported from 0 to 360, so a resting tilt of -90 about x reads as 270. The
    // steering turns only y.
    EXPECT_NEAR(e.x, 270.0f, 1e-2f);
    EXPECT_NEAR(e.y, 4.0f, 1e-2f);
    TimeManager::set_scale(0.0f);
    CarInput::SetAxis("Horizontal", -1.0f);
    world.Step(10);
    EXPECT_FLOAT_EQ(head->nowangel, 4.0f) << "paused, it holds its angle";
    TimeManager::set_scale(1.0f);
}

TEST_F(Fittings, TheDriverLeansIntoTurnsWithoutRestartingThem) {
    // The controller has three states and no transitions between them, so every change of state
    // must come from the driver script.
    auto controller = engine::AnimatorController::FromJson("Driver", R"({"layers": [{"name": "Base",
        "defaultState": "IdleDrive", "states": [{"name": "IdleDrive", "length": 1},
        {"name": "DriveTurnRight", "length": 1}, {"name": "DriveTurnLeft", "length": 1}]}]})");
    ASSERT_TRUE(controller);
    GameObject* go = world.Create("Driver");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    go->AddComponent<DriverMan>();
    CarInput::SetAxis("Horizontal", 0.3f);
    world.Advance(0.5);
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DriveTurnRight"));
    float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    world.Advance(0.3);
    // The state lasts one second, so 0.3 seconds add about 0.3 to its normalized time. If the turn
    // were started again on every frame, the time would stay near its beginning.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t + 0.2f) << "held steering, same turn";
    CarInput::SetAxis("Horizontal", -1.0f);
    world.Advance(0.5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("DriveTurnLeft"));
    CarInput::SetAxis("Horizontal", 0.0f);
    world.Advance(0.5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("IdleDrive"));
    EXPECT_EQ(world.log().Count(engine::LogType::Warning), 0u);
}

TEST_F(Fittings, TheRadioBarsBounceAndSinkWhenStopped) {
    GameObject* go = world.Create("Radio");
    auto* radio = go->AddComponent<CarInsideRadio>();
    for (int i = 0; i < 4; ++i) radio->bars.push_back(Child(go, "Bar")->AddComponent<engine::RectTransform>());
    radio->StartPlay();
    // No frame has run yet, so StartPlay itself must have set the width and a low height and begun
    // a tween on each bar.
    for (auto& bar : radio->bars) {
        EXPECT_FLOAT_EQ(bar->sizeDelta().x, 15.0f);
        EXPECT_LT(bar->sizeDelta().y, 30.0f);
        EXPECT_TRUE(engine::Tweens::IsTweening(bar.get()));
    }
    world.Advance(0.25);
    for (auto& bar : radio->bars) EXPECT_GT(bar->sizeDelta().y, 20.0f) << "on the way up";
    radio->StopPlay();
    // Stopping lets the bars sink over a short time instead of cutting them off. After 0.6 seconds
    // they are flat and no tween is left to raise them again.
    world.Advance(0.6);
    for (auto& bar : radio->bars) {
        EXPECT_FLOAT_EQ(bar->sizeDelta().y, 0.0f);
        EXPECT_FALSE(engine::Tweens::IsTweening(bar.get()));
    }
}

TEST_F(Fittings, OnePolicemanAimsAndTheOtherWalksOnCue) {
    auto gun = std::make_shared<engine::AnimatorController>("Gun");
    // The standing controller declares iswalk because the walking cue sets that parameter. The gun
    // controller needs no content, as it is only compared by identity.
    auto stand = engine::AnimatorController::FromJson("Stand", R"({"parameters": [{"name": "iswalk", "type": "Bool"}],
        "layers": [{"name": "Base", "defaultState": "Stand", "states": [{"name": "Stand", "length": 1}]}]})");
    ASSERT_TRUE(stand);
    // The armed figure is drawn at random at the start, so several seeds are tried and the
    // expectations follow whichever number came up.
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        GameObject* go = world.Create("Police");
        auto* police = go->AddComponent<PoliceContral>();
        police->police1 = Child(go, "P1")->AddComponent<engine::Animator>();
        police->police2 = Child(go, "P2")->AddComponent<engine::Animator>();
        police->gun1 = Child(go, "Gun1");
        police->gun2 = Child(go, "Gun2");
        police->gunController = gun;
        police->standController = stand;
        world.Step(1);
        ASSERT_TRUE(police->policenum == 1 || police->policenum == 2);
        bool first = police->policenum == 1;
        EXPECT_EQ(police->police1->runtimeAnimatorController(), first ? gun : stand);
        EXPECT_EQ(police->police2->runtimeAnimatorController(), first ? stand : gun);
        EXPECT_EQ(police->gun1->activeSelf(), first);
        EXPECT_EQ(police->gun2->activeSelf(), !first);
        // The cue is handled inside this call; no frame passes before the walking flag is read.
        engine::NotificationCenter::Default().PostNotification(nullptr, "movePosition");
        EXPECT_TRUE(world.log().Contains("move", engine::LogType::Log));
        engine::Animator* unarmed = first ? police->police2.get() : police->police1.get();
        EXPECT_TRUE(unarmed->GetBool("iswalk")) << "the figure without the gun walks";
        // Removed before the next seed, so that this pair no longer answers the next cue.
        engine::Object::DestroyImmediate(go);
    }
}

}  // namespace
}  // namespace game::vehicles_test
