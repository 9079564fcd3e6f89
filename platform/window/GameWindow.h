#pragma once

#include <memory>
#include <string>

#include "platform/window/WindowInput.h"

struct SDL_Window;

namespace engine {

class InputSystem;
class PixelBuffer;

// The window the game plays in: it shows each drawn frame, passes its events to the input
// and its size to the screen. Closing it (or the process being asked to stop) ends the run.
// A window that can no longer be drawn on stops drawing with one log line; the game goes on.
class GameWindow {
public:
    // Nothing, with `error` saying why, when there is no display to open a window on.
    static std::unique_ptr<GameWindow> Open(const std::string& title, int width, int height, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands the events waiting since the last call to `input`, and a new window size to the
    // screen and the render surface. False once the window was closed.
    bool PumpEvents(InputSystem& input);
    // Shows `frame` (rows from the bottom up) from the window's top-left corner; of a frame
    // drawn before a resize, the part that fits.
    void Present(const PixelBuffer& frame);

    int width() const { return width_; }
    int height() const { return height_; }
    // The display's refresh rate, 60 when it does not say.
    int refreshRate() const;

private:
    GameWindow() = default;
    void Resized(int width, int height);

    SDL_Window* window_ = nullptr;
    WindowInput input_;
    int width_ = 0, height_ = 0;
    bool drawing_ = true;
};

}  // namespace engine
