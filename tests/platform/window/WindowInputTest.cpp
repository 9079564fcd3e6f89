/*
 * Feeds hand-built SDL events to the window's input translator and checks what the game then reads
 * through Input. Feed hands an event to the current input system, and a world step makes it
 * visible as that frame's keys, buttons and touches, so the tests alternate between feeding and
 * stepping. SDL measures y down from the top, in pixels for the mouse and in 0..1 for fingers,
 * while the game sees pixels from the bottom-left corner.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/testing/World.h"
#include "platform/window/WindowInput.h"

namespace engine {
namespace {

// Window events as SDL delivers them, fed to the game's input of a 1280 x 720 window.
class WindowInputTest : public ::testing::Test {
protected:
    void Feed(const SDL_Event& e) { window.Feed(e, InputSystem::Current(), 1280, 720); }
    // SDL sends further key-down events while a key is held and marks them with repeat; the flag
    // lets a test imitate that.
    void Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        Feed(e);
    }
    // SDL_Event is a union, so position and device go into the member that matches the type. The
    // button is ignored for a motion. Passing SDL_TOUCH_MOUSEID as which marks the event as made
    // from a touch.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        Feed(e);
    }
    // x and y are fractions of the window, 0..1 with y downward: (0.25, 0.5) is (320, 360) in a
    // 1280 x 720 window.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Feed(e);
    }

    testing::World world;
    WindowInput window;
};

TEST_F(WindowInputTest, KeysMapByNameAndAHeldKeyIsOnePress) {
    struct Case {
        SDL_Keycode sdl;
        // Empty for a key the game has no use for, as with caps lock below. Two SDL keys may share
        // one game key: the back key also gives Escape.
        std::optional<KeyCode> key;
    };
    const Case cases[] = {
        {SDLK_w, KeyCode::W},          {SDLK_a, KeyCode::A},           {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_SPACE, KeyCode::Space},  {SDLK_5, KeyCode::Alpha5},      {SDLK_F12, KeyCode::F12},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_CAPSLOCK, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(WindowInput::KeyFor(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

    Key(SDLK_UP, true);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    EXPECT_GT(Input::GetAxisRaw("Vertical"), 0.0f);
    Key(SDLK_UP, true, /*repeat=*/true);
    world.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::UpArrow));  // a repeat is no new press
    EXPECT_TRUE(Input::GetKey(KeyCode::UpArrow));
    Key(SDLK_UP, false);
    world.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
}

TEST_F(WindowInputTest, TheLeftButtonIsAFingerFromTheBottomLeftAndTheOthersAreMouseButtons) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 20);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // y is flipped against the window height: 720 - 20 = 700. The same press shows up both as a
    // touch and as mouse button 0.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 700));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Mouse(SDL_MOUSEMOTION, 300, 120);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 600));
    EXPECT_EQ(Input::mousePosition(), Vector3(300, 600, 0));

    Mouse(SDL_MOUSEBUTTONUP, 300, 120);
    world.Step();
    // The lifted finger is still listed for the frame in which it ends, and is gone after the next
    // step.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    world.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));

    // A move without the button held moves the pointer only; the right button is button 1.
    Mouse(SDL_MOUSEMOTION, 10, 10);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    world.Step();
    // The right button makes no touch, unlike the left one.
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(WindowInputTest, FingersAreTouchesOfTheirOwnAndTheirMouseEchoesCountNot) {
    Finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 7002, 0.75f, 0.0f);
    // What SDL makes of the first finger for programs that only read the mouse.
    Mouse(SDL_MOUSEBUTTONDOWN, 320, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    world.Step();
    // Three presses were fed but two touches count; the echo at (320, 360), the first finger's own
    // spot, is dropped by its device id.
    ASSERT_EQ(Input::touchCount(), 2);
    const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
    EXPECT_EQ(a.position, Vector2(320, 360));
    // A finger at y 0 is at the top edge, which is 720 counted from the bottom.
    EXPECT_EQ(b.position, Vector2(960, 720));
    EXPECT_NE(a.fingerId, b.fingerId);
    // Real fingers must not take the id kept for the mouse's touch, or the two could be mistaken
    // for each other.
    EXPECT_NE(a.fingerId, WindowInput::kMouseFinger);
    EXPECT_NE(b.fingerId, WindowInput::kMouseFinger);

    Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f);
    Finger(SDL_FINGERMOTION, 9999, 0.1f, 0.1f);  // a finger the window never saw go down
    world.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The end position is that of the lift event, (0.5, 0.5) of the window, not the place where
    // the finger went down.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(640, 360));
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The remaining finger moves from index 1 to index 0 but keeps its id, so a touch has to be
    // followed by id and not by index.
    EXPECT_EQ(Input::GetTouch(0).fingerId, b.fingerId);
}

}  // namespace
}  // namespace engine
