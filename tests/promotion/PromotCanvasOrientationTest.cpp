/*
 * Puts an orientation adapter under a canvas in a simulated world and checks how it reacts when
 * the screen's orientation disagrees with the canvas. The usual path is to set the screen, enable
 * the adapter, run frames, then read the scaler's reference resolution, the active flags of the
 * two orientation objects and the count of change events. The screen has to be set before the
 * adapter is enabled, because enabling already compares the two. Screen and input state is static
 * and outlives a test, so the tests that enable an adapter set the orientation themselves.
 */
#include <gtest/gtest.h>

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/runtime/Time.h"
#include "platform/testing/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "promotion/orientation/PromotCanvasOrientation.h"

namespace game::PromotSystem {
namespace {

using engine::GameObject;
using engine::Screen;
using engine::ScreenOrientation;

// A promotion screen: a canvas laid out for 1280 x 720 and, under it, the adapter with one
// object for each orientation.
struct PromotionScreen {
    // Declared first because the objects below are created from it during member initialisation,
    // and because reverse destruction then keeps it alive longest.
    engine::testing::World world;
    GameObject* canvas = world.Create("PromotCanvas");
    engine::CanvasScaler* scaler = nullptr;
    GameObject* portrait = world.Create("Portrait");
    GameObject* landscape = world.Create("Landscape");
    PromotCanvasOrientation* adapter = nullptr;
    int changes = 0;

    explicit PromotionScreen(engine::Vector2 reference = {1280.0f, 720.0f}) {
        engine::RectTransform::Ensure(canvas);
        canvas->AddComponent<engine::Canvas>();
        scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->referenceResolution = reference;
        portrait->transform()->SetParent(canvas->transform(), false);
        landscape->transform()->SetParent(canvas->transform(), false);
    }

    // The holder stays inactive while the adapter gets its lists, settings and listener, so the
    // adapter starts work only at the final activation, with everything in place. Activating
    // earlier would let it run on empty lists and miss the first event. The listener captures this
    // object's address, so the screen must not be copied or moved afterwards.
    void Enable(bool setDevice = false, ScreenOrientationConfig target = {}) {
        GameObject* holder = world.Create("Adapter");
        holder->SetActive(false);
        holder->transform()->SetParent(canvas->transform(), false);
        adapter = holder->AddComponent<PromotCanvasOrientation>();
        adapter->portraitStateItems = {portrait};
        adapter->landscapeStateItems = {landscape};
        adapter->setDeviceOrientation = setDevice;
        adapter->targetScreenOrientation = target;
        adapter->_canvasOrientationChangeEvent.AddListener([this] { ++changes; });
        holder->SetActive(true);
    }

    engine::Vector2 reference() const { return scaler->referenceResolution; }
};

TEST(PromotCanvasOrientationTest, ACanvasFollowsTheScreenIntoPortraitAndBackAfterTheQuietTime) {
    PromotionScreen screen;
    Screen::set_orientation(ScreenOrientation::Portrait);
    screen.Enable();
    // Enabling on a mismatch switches at once; the event comes at the end of that frame.
    EXPECT_EQ(screen.reference(), (engine::Vector2{720.0f, 1280.0f}));
    EXPECT_TRUE(screen.portrait->activeSelf());
    EXPECT_FALSE(screen.landscape->activeSelf());
    EXPECT_EQ(screen.changes, 0);
    screen.world.Step();
    EXPECT_EQ(screen.changes, 1);

    Screen::set_orientation(ScreenOrientation::LandscapeRight);
    screen.world.Advance(0.8);  // still within the second after enabling
    EXPECT_EQ(screen.reference(), (engine::Vector2{720.0f, 1280.0f}));
    EXPECT_TRUE(screen.portrait->activeSelf());
    // Steps one frame at a time, at most 30, so the loop ends on the very frame that swaps the
    // resolution. The checks of the event count and of the in-change flag below hold only on that
    // frame; a single long advance would run past it.
    int frames = 0;
    while (screen.reference() != engine::Vector2{1280.0f, 720.0f} && frames++ < 30) screen.world.Step();
    EXPECT_GE(engine::Time::unscaledTime(), 1.0f) << "not before the quiet second";
    EXPECT_TRUE(screen.landscape->activeSelf());
    EXPECT_FALSE(screen.portrait->activeSelf());
    // The switch frame raised the event at its end; the next frame ends the switch.
    EXPECT_EQ(screen.changes, 2);
    EXPECT_TRUE(screen.adapter->inChangeCanvasOrientation);
    screen.world.Step();
    EXPECT_FALSE(screen.adapter->inChangeCanvasOrientation);
    // Three more frames show that a settled canvas raises no third event.
    screen.world.Step(3);
    EXPECT_EQ(screen.changes, 2);
}

TEST(PromotCanvasOrientationTest, ASquareCanvasFitsEitherScreenAndSettles) {
    // With width equal to height, swapping the two gives 1000 x 1000 again, so there is no
    // mismatch to correct and no event to raise, even after three seconds. The orientation objects
    // still have to be chosen, and that choice comes from the screen.
    PromotionScreen screen({1000.0f, 1000.0f});
    Screen::set_orientation(ScreenOrientation::Portrait);
    screen.Enable();
    screen.world.Advance(3.0);
    EXPECT_EQ(screen.changes, 0);
    EXPECT_EQ(screen.reference(), (engine::Vector2{1000.0f, 1000.0f}));
    EXPECT_TRUE(screen.portrait->activeSelf()) << "the screen tells which objects belong";
    EXPECT_FALSE(screen.landscape->activeSelf());
}

TEST(PromotCanvasOrientationTest, AutoRotationLimitedToLandscapeTurnsAPortraitScreen) {
    struct Case {
        const char* name;
        bool left, right, portrait;
        ScreenOrientation from;
        // How the device is physically held, which can differ from what the screen shows.
        engine::DeviceOrientation held;
        ScreenOrientation want;
    };
    using D = engine::DeviceOrientation;
    using S = ScreenOrientation;
    // The held direction decides when the config allows it, and otherwise an allowed one is taken.
    // Held right with both landscapes allowed gives LandscapeRight, but with only the left allowed
    // it gives LandscapeLeft. In the last row the screen's present orientation is already allowed,
    // so nothing turns.
    const Case cases[] = {
        {"both landscapes, held upright", true, true, false, S::Portrait, D::Portrait, S::LandscapeLeft},
        {"both landscapes, held right", true, true, false, S::Portrait, D::LandscapeRight, S::LandscapeRight},
        {"left only, held right", true, false, false, S::Portrait, D::LandscapeRight, S::LandscapeLeft},
        {"portrait only, from landscape", false, false, true, S::LandscapeLeft, D::Portrait, S::Portrait},
        {"everything allowed: stays", true, true, true, S::Portrait, D::Portrait, S::Portrait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromotionScreen screen;
        Screen::set_orientation(c.from);
        engine::InputSystem::Current().SetDeviceOrientation(c.held);
        screen.world.Step();  // input arrives with a frame
        ScreenOrientationConfig config;
        config.autorotateToLandscapeLeft = c.left;
        config.autorotateToLandscapeRight = c.right;
        config.autorotateToPortrait = c.portrait;
        screen.Enable(/*setDevice=*/true, config);
        EXPECT_EQ(Screen::orientation(), c.want);
        // The turn must leave auto rotation on, with the config's own permissions in force, and
        // not pin the screen to the orientation just chosen.
        EXPECT_TRUE(Screen::autoRotating());
        EXPECT_EQ(Screen::autorotateToPortrait(), c.portrait);
        EXPECT_EQ(Screen::autorotateToLandscapeRight(), c.right);
    }
}

TEST(PromotCanvasOrientationTest, ConfigTextAndClasses) {
    ScreenOrientationConfig config;
    config.tempName = "Promot";
    config.orientation = ScreenOrientation::LandscapeRight;
    config.autorotateToLandscapeRight = true;
    // The second of the four flags is the landscape-right one, the only flag set here.
    EXPECT_EQ(config.ToString(), "Promot Config LandscapeRight:False,True,False,False");
    // Availability goes by class and not by exact side: LandscapeLeft is accepted although only
    // the right side was set.
    EXPECT_TRUE(config.IsAvailableOrientation(ScreenOrientation::LandscapeLeft));
    EXPECT_FALSE(config.IsAvailableOrientation(ScreenOrientation::Portrait));
    // Clamping folds the upside-down variant into its class, so later comparisons need to know
    // just one portrait value.
    EXPECT_EQ(ScreenOrientationConfig::ClampScreenOrientationType(ScreenOrientation::PortraitUpsideDown),
              ScreenOrientation::Portrait);
}

}  // namespace
}  // namespace game::PromotSystem
