/*
 * Presses, tilts and toggles the on-screen driving controls and checks the axis values and
 * pictures that result. Button presses reach a handler through a PointerListener, the handler
 * moves a value each frame, and the result is read back from TouchKitInput or CarInput by axis
 * name. Pedals and switches write their value inside the call itself, so those tests need no step
 * after a press. The chosen control scheme is kept in Prefs under CtrlType.
 */
#include <memory>

#include "VehicleWorld.h"
#include "platform/input/CarInput.h"
#include "platform/input/CarInputAxisButton.h"
#include "platform/input/InputSystem.h"
#include "platform/input/TouchKitInput.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Toggle.h"
#include "vehicles/controls/AccelerometerAxis.h"
#include "vehicles/controls/CtrlChoose.h"
#include "vehicles/controls/DirCtrl.h"
#include "vehicles/controls/MobileButtonDirHandle.h"
#include "vehicles/controls/PointerListener.h"
#include "vehicles/controls/ThrottleCtrl1.h"

namespace game::vehicles_test {
namespace {

class Controls : public VehicleWorld {};

// The two steering buttons of the dinosaur controls, pressed through their own objects.
class TwoButtonAxis : public Controls {
protected:
    TwoButtonAxis() {
        // At 30 frames per second a third of a second is exactly ten frames, so each frame moves
        // the axis by 0.1 and the expected values come out even.
        world.set_frameTime(1.0 / 30.0);
        engine::GameObject* go = world.Create("Steer");
        // The object stays inactive while it is being filled in, so that the handle is enabled,
        // and registers its axis, only once its name and both buttons are set.
        go->SetActive(false);
        handle = go->AddComponent<MobileButtonDirHandle>();
        handle->axisName = "HorizontalAni";
        handle->addButton = world.Create("Right")->AddComponent<engine::Button>();
        handle->subButton = world.Create("Left")->AddComponent<engine::Button>();
        go->SetActive(true);
    }
    void Press(engine::Button* button, bool down) {
        // The fixture adds no listener itself; finding one shows that the handle put it on the
        // button. A failed assertion here leaves only Press, not the calling test.
        PointerListener* listener = button->GetComponent<PointerListener>();
        ASSERT_NE(listener, nullptr);
        engine::PointerEventData data;
        down ? listener->OnPointerDown(data) : listener->OnPointerUp(data);
    }
    float Value() const { return engine::TouchKitInput::GetAxis("HorizontalAni"); }
    MobileButtonDirHandle* handle = nullptr;
};

TEST_F(TwoButtonAxis, PressTakesAThirdOfASecondAndTheNewerButtonWins) {
    Press(handle->addButton.get(), true);
    world.Step(5);
    EXPECT_NEAR(Value(), 5.0f / 10.0f, 1e-4f);
    world.Step(5);
    EXPECT_FLOAT_EQ(Value(), 1.0f) << "full after 1/3 s";
    world.Step(3);
    EXPECT_FLOAT_EQ(Value(), 1.0f) << "no overshoot";

    Press(handle->subButton.get(), true);  // both held: toward the newer
    // The value moves back at the same pace as it rose: ten frames from 1 to 0 and ten more to -1,
    // without a jump when the direction changes.
    world.Step(10);
    EXPECT_NEAR(Value(), 0.0f, 1e-4f);
    world.Step(10);
    EXPECT_FLOAT_EQ(Value(), -1.0f);
    Press(handle->subButton.get(), false);  // back toward the older, still held
    world.Step(20);
    EXPECT_FLOAT_EQ(Value(), 1.0f);

    // With neither button held the value returns to zero at 0.1 per frame, so five frames take it
    // from 1 to 0.5.
    Press(handle->addButton.get(), false);
    world.Step(5);
    EXPECT_NEAR(Value(), 0.5f, 1e-4f);
    engine::Time::set_timeScale(0.0f);
    world.Step(10);
    EXPECT_NEAR(Value(), 0.5f, 1e-4f) << "paused";
    engine::Time::set_timeScale(1.0f);
    world.Step(5);
    EXPECT_NEAR(Value(), 0.0f, 1e-4f);
}

TEST_F(TwoButtonAxis, KeepsItsAxisAndValueAcrossDisable) {
    Press(handle->addButton.get(), true);
    world.Step(5);
    Press(handle->addButton.get(), false);
    // Kept to compare afterwards: enabling again must register this same axis, so that code
    // holding on to it keeps working.
    auto axis = handle->m_Axis;
    handle->set_enabled(false);
    EXPECT_FALSE(engine::TouchKitInput::AxisExists("HorizontalAni"));
    handle->set_enabled(true);
    EXPECT_EQ(engine::TouchKitInput::GetAxisObject("HorizontalAni"), axis);
    // Five frames of pressing gave 0.5, and no frame has run since the release, so any other value
    // would mean that disabling had reset it.
    EXPECT_NEAR(handle->nowValue, 0.5f, 1e-4f);
}

TEST_F(Controls, TheDriveSwitchStartsForwardTogglesOnDownAndReturnsForwardOnUp) {
    engine::GameObject* go = world.Create("Pedal");
    auto* pedal = go->AddComponent<engine::CarInputAxisButton>();
    auto* dir = go->AddComponent<DirCtrl>();
    dir->button = pedal;
    dir->dButton = world.Create("D")->AddComponent<engine::Image>();
    dir->rButton = world.Create("R")->AddComponent<engine::Image>();
    world.Step(1);
    EXPECT_EQ(pedal->axisValue, 1.0f);
    EXPECT_TRUE(dir->dButton->enabled());
    EXPECT_FALSE(dir->rButton->enabled());

    // The switch flips the sign on a press and goes back to +1 on release, whatever it was before.
    // White marks the active direction and grey the other.
    dir->OnDown();
    EXPECT_EQ(pedal->axisValue, -1.0f);
    EXPECT_TRUE(dir->rButton->enabled());
    EXPECT_FALSE(dir->dButton->enabled());
    dir->OnUp();
    EXPECT_EQ(pedal->axisValue, 1.0f);
    EXPECT_EQ(dir->rButton->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(dir->dButton->color, engine::Color::white());
    // A value between the two ends matches neither direction, so the press leaves it alone.
    pedal->axisValue = 0.5f;
    dir->OnDown();
    EXPECT_EQ(pedal->axisValue, 0.5f) << "only +1 and -1 toggle";
}

TEST_F(Controls, ThePedalFollowsItsGearToggle) {
    auto* pedal = world.Create("Throttle")->AddComponent<ThrottleCtrl1>();
    pedal->Name = "Vertical";
    pedal->gears = world.Create("Gears")->AddComponent<engine::Toggle>();
    pedal->OnThrottleDown();
    EXPECT_EQ(engine::CarInput::GetAxis("Vertical"), 1.0f);
    // With the toggle off the same press gives -1. Releasing gives 0 in either position.
    pedal->gears->set_isOn(false);
    pedal->OnThrottleDown();
    EXPECT_EQ(engine::CarInput::GetAxis("Vertical"), -1.0f);
    pedal->OnThrottleUp();
    EXPECT_EQ(engine::CarInput::GetAxis("Vertical"), 0.0f);
}

TEST_F(Controls, TiltControlsOfOneNameShareTheAxisUnclamped) {
    auto* first = world.Create("Tilt1")->AddComponent<AccelerometerAxis>();
    auto* second = world.Create("Tilt2")->AddComponent<AccelerometerAxis>();
    // Neither control is given a name, so both use the default Horizontal and the second joins the
    // axis that the first one made.
    EXPECT_EQ(first->valueAxis, second->valueAxis);
    engine::InputSystem::Current().SetAcceleration({0.7f, 0, -0.7f});
    world.Step(1);
    // Each control adds its own 0.7 to the shared axis, and the sum of 1.4 is not cut to 1.
    EXPECT_NEAR(engine::CarInput::GetAxis("Horizontal"), 1.4f, 1e-5f);
}

TEST_F(Controls, TheSchemeChoiceTicksTheStoredSchemeUnlessADinosaurIsSteered) {
    auto makeChoice = [&] {
        auto* choose = world.Create("CtrlChoose")->AddComponent<CtrlChoose>();
        // The position in this list is the stored scheme number, so 2 ticks the third mark.
        for (int i = 0; i < 3; ++i) choose->yess.emplace_back(world.Create("Tick" + std::to_string(i)));
        return choose;
    };
    auto ticked = [](CtrlChoose* c) {
        std::string on;
        for (const auto& tick : c->yess) on += tick->activeSelf() ? "x" : "-";
        return on;
    };

    engine::Prefs::SetInt("CtrlType", 2);
    CtrlChoose* choose = makeChoice();
    world.Step(1);
    EXPECT_EQ(ticked(choose), "--x");
    choose->Choose2();
    EXPECT_EQ(engine::Prefs::GetInt("CtrlType"), 1);
    EXPECT_EQ(ticked(choose), "-x-");

    LevelRuleQuery::isDinosaurState = [] { return true; };
    // While a dinosaur is steered the choice is saved but no mark is ticked.
    choose->Choose1();
    EXPECT_EQ(engine::Prefs::GetInt("CtrlType"), 0) << "still stored";
    EXPECT_EQ(ticked(choose), "---");
    EXPECT_TRUE(Errors().empty());

    // The query is a static hook, so it is cleared before the next choice is built; left in place
    // it would keep every mark off.
    LevelRuleQuery::isDinosaurState = nullptr;
    // Only 0 to 2 have a mark. A stored number outside that range falls back to the first scheme
    // and is reported as an error.
    engine::Prefs::SetInt("CtrlType", 7);
    CtrlChoose* stale = makeChoice();
    world.Step(1);
    EXPECT_EQ(stale->nowChoose, 0);
    EXPECT_EQ(ticked(stale), "x--");
    EXPECT_TRUE(world.log().Contains("stored \"CtrlType\" 7", engine::LogType::Error));
}

}  // namespace
}  // namespace game::vehicles_test
