/*
 * Shows off-screen frames in an SDL window and feeds the window's events back to the game. Open
 * and later size events both go through Resized, which keeps the window, the screen and the render
 * surface at one size. PumpEvents drains the queue and Present copies a finished frame, bottom row
 * last. A failure to get or update the surface clears `drawing_`, after which Present does nothing
 * while events still flow.
 */
#include "platform/window/GameWindow.h"

#include <algorithm>
#include <cstring>

#include <SDL2/SDL.h>

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/input/InputSystem.h"
#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSurface.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<GameWindow> window(new GameWindow());
    // Frames are drawn off screen and copied in, so the window needs no context of its own:
    // its surface stays a plain one (a GL-backed one would fight the drawing device's context).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window->window_) {
        error = std::string("the window could not be made (") + SDL_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The system may give another size than the one asked for, so the real one is read back and
    // passed on before the first frame.
    int w = width, h = height;
    SDL_GetWindowSize(window->window_, &w, &h);
    window->Resized(w, h);
    return window;
}

GameWindow::~GameWindow() {
    // The window goes before the video subsystem that it belongs to.
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int GameWindow::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when the display leaves it unspecified; that and both failed queries
    // fall back to 60.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

void GameWindow::Resized(int width, int height) {
    // At least one pixel each way, so a window reported as 0 by 0 still gives layout and drawing a
    // usable size.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // The window is the phone's screen: layout and drawing follow its size.
    Screen::SetResolution(width_, height_, false);
    RenderSurface::Current().SetSize(width_, height_);
}

bool GameWindow::PumpEvents(InputSystem& input) {
    bool open = true;
    SDL_Event event;
    // The queue is emptied even after a close event. Events behind a resize already use the new
    // size, so their positions are flipped with the right height.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Resized(event.window.data1, event.window.data2);
        else input_.Feed(event, input, width_, height_);
    }
    return open;
}

void GameWindow::Present(const PixelBuffer& frame) {
    if (!drawing_ || frame.empty()) return;
    // Asked for on every frame, because a resize makes the earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        Debug::LogError(std::string("Window: drawing stopped, the window gives no surface (") + SDL_GetError() + ")");
        drawing_ = false;
        return;
    }
    const int w = std::min(frame.width(), surface->w), h = std::min(frame.height(), surface->h);
    const auto& pixels = frame.data();
    // A failed lock loses only this frame; the next one tries again.
    if (SDL_LockSurface(surface) != 0) return;
    // The frame's rows go from the bottom up, the window's from the top down.
    for (int y = 0; y < h; ++y) {
        // The source offset counts pixels, while the target offset counts bytes because a surface
        // row may be padded. For a frame 720 rows high in a window of 600, row 0 takes frame row
        // 719 and row 599 takes 120, so the top part is kept.
        const void* src = pixels.data() + static_cast<size_t>(frame.height() - 1 - y) * frame.width();
        void* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        SDL_ConvertPixels(w, 1, SDL_PIXELFORMAT_RGBA32, src, frame.width() * 4, surface->format->format, dst, surface->pitch);
    }
    SDL_UnlockSurface(surface);
    if (SDL_UpdateWindowSurface(window_) != 0) {
        Debug::LogError(std::string("Window: drawing stopped, the window cannot be updated (") + SDL_GetError() + ")");
        drawing_ = false;
    }
}

}  // namespace engine
