/*
 * Checks the screen helpers: choosing a resolution, keeping the display awake, the two frame rate
 * displays and the marker that follows an object on the screen. A component that reads its
 * settings when it starts is added to an inactive object, filled in and then activated. Screen
 * holds global state, so the tests that depend on a size set it before they create the component.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/ui/Text.h"
#include "shell/screen/SceneUIItem.h"
#include "shell/screen/ScreenSleepManager.h"
#include "shell/screen/SetScreen.h"
#include "shell/screen/ShowFPS.h"
#include "shell/screen/ShowTestInfo.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Screen;

// The device's size goes in, the size and mode after the set come out. A null line means that no
// log text is checked.
struct ScreenCase {
    SetScreenType type;
    int deviceW, deviceH;
    int expectW, expectH;
    bool expectFull;
    const char* line;
};

TEST(SetScreen, ResolutionFollowsTheDesignOnlyWhereTheDeviceIsLarger) {
    // The design size is 800 by 480. On a 16:9 device the width becomes 480 * 1920 / 1080 = 853,
    // made even as 852. For the 800 by 720 device the design's aspect is kept at the device's
    // height: 720 * 800 / 480 = 1200. Rows that expect full screen false keep the windowed mode
    // given at the start or chosen by the set.
    const std::vector<ScreenCase> cases{
        // 853 wide by the aspect, kept even.
        {SetScreenType::SetMobileResolutionScale, 1920, 1080, 852, 480, true, "SetMobileResolutionScale:852:480"},
        {SetScreenType::SetMobileResolutionScale, 1280, 720, 852, 480, true, "SetMobileResolutionScale:852:480"},
        // 800 would pass the device's 640: nothing changes.
        {SetScreenType::SetMobileResolutionScale, 640, 480, 640, 480, false, nullptr},
        {SetScreenType::SetDesignResolutionScale, 800, 720, 1200, 720, false, "SetDesignResolutionScale:1200:720"},
        {SetScreenType::SetDesignResolutionScale, 1920, 1080, 800, 480, true, "SetDesignResolutionScale:800:480"},
        {SetScreenType::DontSet, 1920, 1080, 1920, 1080, false, "Don't Set Screen Resolution!"},
    };
    for (const ScreenCase& c : cases) {
        engine::testing::World world;
        Screen::SetResolution(c.deviceW, c.deviceH, false);
        GameObject* go = world.Create("screen");
        // Inactive while it is set up; otherwise AddComponent would start the component with its
        // default type.
        go->SetActive(false);
        auto* set = go->AddComponent<SetScreen>();
        set->setType = c.type;
        go->SetActive(true);  // autoSet: sets on creation
        EXPECT_EQ(Screen::width(), c.expectW) << c.deviceW << "x" << c.deviceH;
        EXPECT_EQ(Screen::height(), c.expectH) << c.deviceW << "x" << c.deviceH;
        EXPECT_EQ(Screen::fullScreen(), c.expectFull) << c.deviceW << "x" << c.deviceH;
        if (c.line) EXPECT_TRUE(world.log().Contains(c.line)) << c.line;
    }
}

TEST(SetScreen, ASecondSetKeepsTheSizeItWorkedOut) {
    engine::testing::World world;
    Screen::SetResolution(1920, 1080, false);
    // The object is active, so the component already sets once here, and the two calls below come
    // on top of that.
    auto* set = world.Create("screen")->AddComponent<SetScreen>();
    set->Set();
    set->Set();
    EXPECT_EQ(set->scaleWidth, 852);
    EXPECT_EQ(Screen::width(), 852);
}

TEST(ScreenSleepManager, OneForTheRunKeepsTheScreenAwakeWhileFocused) {
    engine::testing::World world;
    auto* first = world.Create("ScreenSleepManager")->AddComponent<ScreenSleepManager>();
    auto* second = world.Create("ScreenSleepManager")->AddComponent<ScreenSleepManager>();
    // Held as a Ref because the object is destroyed below, and a raw pointer could not be asked
    // whether it is still there.
    engine::Ref<GameObject> secondObject = second->gameObject();
    world.Step(2);
    EXPECT_FALSE(secondObject) << "the second one removes itself on its first frame";
    EXPECT_EQ(ScreenSleepManager::_instance.get(), first);
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);

    // Pausing hands control back to the system setting, logged as -2; focus takes it again with -1
    // for NeverSleep. Quitting gives it back too, so the system setting is already in force when
    // the switch is tested below.
    world.engine().SendApplicationPause(true);
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
    EXPECT_TRUE(world.log().Contains("OnApplicationPause : True Sleep Time Out -2"));
    world.engine().SendApplicationFocus(true);
    EXPECT_TRUE(world.log().Contains("OnApplicationFocus : True Sleep Time Out -1"));
    world.engine().SendApplicationQuit();
    EXPECT_TRUE(world.log().Contains("OnApplicationQuit :  Sleep Time Out -2"));

    // Switched off: focus leaves the system setting alone.
    first->disableScreenSleepWhenFocuson = false;
    world.engine().SendApplicationFocus(true);
    EXPECT_EQ(Screen::sleepTimeout(), engine::SleepTimeout::SystemSetting);
}

TEST(FrameRateDisplays, CountFramesOverHalfSecondsOfRealTime) {
    engine::testing::World world;
    auto* info = world.Create("info")->AddComponent<engine::Text>();
    auto* fps = world.Create("fps")->AddComponent<ShowFPS>();
    GameObject* testGo = world.Create("test");
    // The text must be assigned before the component starts, so the object stays inactive until
    // then.
    testGo->SetActive(false);
    auto* test = testGo->AddComponent<ShowTestInfo>();
    test->info = info;
    testGo->SetActive(true);
    // At 60 frames a second a period holds 30 frames, so 35 steps are enough to complete one and
    // publish a rate.
    world.Step(35);
    EXPECT_NEAR(fps->currFPS, 60.0f, 2.0f) << "about 30 frames in each half second";

    // 31 frames counted when the period ends.
    test->m_FpsAccumulator = 30;
    // The period ends now, so the next frame closes it. That frame counts itself first: 30 + 1 =
    // 31, and 31 / 0.5 s = 62.
    test->m_FpsNextPeriod = engine::Time::realtimeSinceStartup();
    world.Step();
    EXPECT_EQ(info->text, "62 FPS");
    // The count starts again from zero, so frames of one period don't leak into the next.
    EXPECT_EQ(test->m_FpsAccumulator, 0);
}

TEST(SceneUIItem, WithoutItsCanvasOrLayerItRemovesItself) {
    struct Case {
        const char* canvas;
        const char* layer;
        const char* error;
    };
    // The canvas is looked up first and then the layer. The second row names a canvas that exists,
    // so it is only the layer that fails.
    const std::vector<Case> cases{{"NoSuchCanvas", "Markers", "NoTargetCanvas"}, {"HUD", "NoSuchLayer", "NoTargetUILayer"}};
    for (const Case& c : cases) {
        engine::testing::World world;
        GameObject* hud = world.Create("HUD");
        world.Create("Markers")->transform()->SetParent(hud->transform());
        GameObject* marker = world.Create("marker");
        auto* item = marker->AddComponent<SceneUIItem>();
        item->TargetCanvas = c.canvas;
        item->TargetUILayer = c.layer;
        engine::Ref<GameObject> ref = marker;
        // One frame to look for the parents and ask for destruction, with another to spare for it
        // to take effect.
        world.Step(2);
        EXPECT_FALSE(ref) << c.error;
        EXPECT_TRUE(world.log().Contains(c.error, engine::LogType::Error)) << c.error;
    }
}


TEST(SceneUIItem, FollowsItsTargetOnTheScreenUnderItsLayer) {
    engine::testing::World world;
    Screen::SetResolution(1280, 720, true);
    GameObject* hud = world.Create("HUD");
    auto* canvasRect = hud->AddComponent<engine::RectTransform>();
    // The scale is canvas size over screen size, 640 / 1280 = 0.5. The screen's middle at pixel
    // 640, 360 therefore becomes 320, 180 on the canvas.
    canvasRect->set_sizeDelta({640, 360});  // half the screen: markers move at half the pixels
    GameObject* markers = world.Create("Markers");
    markers->AddComponent<engine::RectTransform>()->SetParent(hud->transform(), false);
    GameObject* cameraGo = world.Create("Main Camera");
    // Camera lookup goes by this tag, not by the object's name.
    cameraGo->set_tag("MainCamera");
    cameraGo->AddComponent<engine::Camera>();

    GameObject* goal = world.Create("Goal");
    goal->transform()->set_position({0, 0, 10});  // straight ahead: the screen's middle
    GameObject* marker = world.Create("Marker");
    // Moving the marker under the canvas must clear this turn, or it would be seen edge-on.
    marker->transform()->set_localEulerAngles({0, 90, 0});  // turned with the level it came with
    auto* markerRect = marker->AddComponent<engine::RectTransform>();
    auto* item = marker->AddComponent<SceneUIItem>();
    item->target = goal->transform();
    item->TargetCanvas = "HUD";
    item->TargetUILayer = "Markers";
    world.Step();
    EXPECT_EQ(markerRect->parent(), markers->transform());
    EXPECT_FLOAT_EQ(item->xscale, 0.5f);
    EXPECT_NEAR(markerRect->anchoredPosition().x, 320.0f, 0.5f);
    EXPECT_NEAR(markerRect->anchoredPosition().y, 180.0f, 0.5f);
    EXPECT_NEAR(markerRect->localEulerAngles().y, 0.0f, 0.01f) << "flat on the screen";
    EXPECT_EQ(markerRect->localScale(), engine::Vector3::one());

    // A point behind the camera still projects to a place on the screen, so the marker has to be
    // hidden explicitly; it is shrunk to zero scale.
    goal->transform()->set_position({0, 0, -10});  // behind the camera
    world.Step();
    EXPECT_EQ(markerRect->localScale(), engine::Vector3::zero());
}

}  // namespace
}  // namespace game
