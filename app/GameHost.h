#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PrefStore.h"
#include "platform/runtime/Engine.h"

namespace engine {
class FramePacer;
class GameWindow;
class TypeRegistry;
class WindowBackend;
}

namespace game {

class ScreenshotRecorder;

// Everything the executable sets up before the first frame: the engine with every type
// registered, the content and data folders, the preference store, the SDK settings, the
// input script and the first scene. Tests start the game through it as the executable does.
class GameHost {
public:
    struct Options {
        std::string contentDir;  // empty: found as the engine finds it
        std::string dataDir;     // empty: the user's data folder (its name + dataDirSuffix)
        std::string dataDirSuffix;
        std::string scriptFile;  // empty: no scripted input
        std::string startScene;  // empty: scene 0 of the build list
        std::optional<int> seed;    // none: random numbers differ from run to run
        std::string screenshotDir;  // empty: no screenshots
        int screenshotWidth = 0;    // 0: the screen's size
        int screenshotHeight = 0;
        // Frames paced to the wall clock (real time between frames) rather than a fixed step
        // as fast as the machine goes; a window implies it.
        bool realtime = false;
        // A window to play in, showing each frame and giving the input; 0: the screen's size.
        bool window = false;
        int windowWidth = 0;
        int windowHeight = 0;
        // A wave file to mix the run's sound into (OpenAL's loopback output), headless and
        // the same on every run; empty: the machine's sound device on paced runs, else none.
        std::string audioOut;
        // Year, month, day: the calendar clock is fixed at noon of that date (UTC+0) for the
        // run, so scripted runs over day changes do not depend on the machine's date.
        std::optional<std::array<int, 3>> fixedDate;
        // Turns on each scene's "DebugDisplays" (the frame-rate readouts), inactive otherwise.
        bool debugDisplays = false;
        // Content folders inside the content folder whose scenes and resources join the
        // game's (the development host's "dev"), and the types their scenes need.
        std::vector<std::string> extraContentDirs;
        std::function<void(engine::TypeRegistry&)> registerExtraTypes;
        // The streaming-assets folder inside the content folder; empty: the engine's own.
        std::string streamingAssetsDir;
    };

    explicit GameHost(const Options& options);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // False when start-up failed (an error line says why); the host can still run frames.
    // A start scene that is listed but cannot be loaded (its file unreadable or refused by
    // the reader) shows after the first frame, which is where a plain load is applied.
    bool ok() const { return ok_; }
    engine::Engine& engine() { return *engine_; }
    // Runs `frames` frames of `frameTime` seconds (of wall time when paced), fewer when the
    // game asks to quit, the window is closed, or the first frame loaded no scene.
    long Run(long frames, double frameTime);

private:
    void OpenWindow(const Options& options);
    void OpenSound(const Options& options);
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PrefStore> prefs_;
    engine::PrefStore* previousPrefs_ = nullptr;
    ScreenshotRecorder* recorder_ = nullptr;  // owned by the engine
    std::unique_ptr<engine::FramePacer> pacer_;
    std::unique_ptr<engine::GameWindow> window_;
    engine::WindowBackend* windowBackend_ = nullptr;  // owned by the render system
    bool ok_ = true;
    bool fixedClock_ = false;
    bool sceneLoaded_ = false;
};

}  // namespace game
