/*
 * Sets up the game around one engine from the options and runs it frame by frame. The constructor
 * fixes paths and settings first, then opens the window, sound and saved preferences, and asks for
 * the start scene last. A setup step that fails sets ok_ to false and construction goes on. Run
 * then repeats window events, one engine frame and presentation until the count, a quit request or
 * a closed window ends it. Much of the state set here is shared by the whole process, so the
 * destructor's order matters as well.
 */
#include "app/GameHost.h"

#include <optional>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/ScreenshotRecorder.h"
#include "shell/scenes/Loading.h"
#include "ui/dialogs/FadeEffect.h"
#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/audio/AlDevice.h"
#include "platform/audio/AudioOutput.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/io/ImageBudget.h"
#include "platform/io/ImageCodec.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsFrameCommit.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/io/Clock.h"
#include "platform/sdk/AndroidBridge.h"
#include "platform/render/RenderSurface.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/runtime/FramePacer.h"
#include "platform/window/GameWindow.h"
#include "platform/window/WindowBackend.h"

namespace game {

// The order of the steps carries meaning: types are registered before any scene can name them, and
// folders are set before anything is loaded from them.
GameHost::GameHost(const Options& options) : engine_(std::make_unique<engine::Engine>()) {
    using namespace engine;
    RegisterGameTypes(engine_->types());
    if (options.seed) Random::InitState(*options.seed);
    if (options.registerExtraTypes) options.registerExtraTypes(engine_->types());
    // The loading scene's plain mode leaves through the game's fader (it sits in a library
    // above the scene code, so the host joins them).
    game::Loading::fadeToScene = [](const std::string& scene, float fadeTime, float holdTime) {
        // The result tells the loading scene whether FadeEffect::single is set once the change has
        // been requested.
        FadeEffect::DoChangeScene(scene, fadeTime, holdTime);
        return static_cast<bool>(FadeEffect::single);
    };

    // One content folder for scenes, resources and settings.
    if (!options.contentDir.empty()) Content::SetRoot(options.contentDir);
    Content::SetExtraRoots(options.extraContentDirs);
    // Read back from Content after SetRoot, so the data, streaming and settings paths all follow a
    // custom content folder.
    Application::SetDataPath(Content::Root());
    if (!options.streamingAssetsDir.empty())
        Application::SetStreamingAssetsPath(Content::Root() + "/" + options.streamingAssetsDir);
    // An explicit folder wins over the suffix, which only extends the default path. This has to be
    // settled before the preferences are opened from that path below.
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    else if (!options.dataDirSuffix.empty())
        Application::SetPersistentDataPath(Application::DefaultPersistentDataPath() + options.dataDirSuffix);
    ImageCodec::SetMaxPixels(Application::settings().maxImagePixels);
    // Megabytes become bytes by a shift of 20 bits. The value is widened first because 2048 << 20
    // is 2147483648, one more than a 32-bit int can hold.
    ImageBudget::SetBytes(int64_t{Application::settings().imageBudgetMegabytes} << 20);
    // Input runs before the UI in each frame, so taps reach the UI on the frame they happen.
    InputSystem::Current();
    UiSystem::Current();  // lets scripted input tap UI objects by name
    RenderSurface::Current().SetSize(Screen::width(), Screen::height());
    Canvas::SetScreenSizeSource([] { return Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())); });
    if (options.window) OpenWindow(options);
    OpenSound(options);
    // Comes after OpenWindow because the pace follows the window's refresh rate: at 60 Hz a frame
    // lasts 1/60 s. Without a window, 60 is assumed.
    if (options.realtime) pacer_ = std::make_unique<FramePacer>(1.0 / (window_ ? window_->refreshRate() : 60));

    prefs_ = SqlitePrefStore::Open(Application::persistentDataPath());
    // Kept so that the destructor can put the earlier store back before prefs_ is destroyed.
    previousPrefs_ = &Prefs::Current();
    Prefs::SetCurrent(prefs_.get());
    engine_->AddSystem<PrefsFrameCommit>(*prefs_);

    const std::string settings = Content::Root() + "/settings/";
    AdMediationSdk::Current().Configure(AdSdkSettings::Load(settings + "ads.json"));
    AnalyticsSdk::Current().Configure(AnalyticsSettings::Load(settings + "analytics.json"));
    AnalyticsSdk::Current().SetEventsFile(Application::persistentDataPath() + "/analytics/events.jsonl");
    AndroidBridge::Current().Configure(AndroidSettings::Load(settings + "android.json"));
    PhysicsSettings::Load(settings + "physics.json").Apply();

    if (options.fixedDate) {
        const auto [year, month, day] = *options.fixedDate;
        Clock::SetFixed(DateTime(year, month, day, 12, 0, 0));
        // Remembered so that the destructor returns to the system clock only if this host fixed
        // it.
        fixedClock_ = true;
    }
    const std::optional<BuildList> list = Content::ReadBuildList();
    const std::vector<std::string> noScenes;
    if (!options.scriptFile.empty() && !ScriptedInput::Load(options.scriptFile, list ? list->scenes() : noScenes))
        ok_ = false;
    // Attached before the start scene is requested below, so that its load is noticed too. Run
    // reads sceneLoaded_ after the first frame to tell whether the game has a scene at all.
    SceneManager::sceneLoaded().AddListener([this](Scene scene, LoadSceneMode) {
        sceneLoaded_ = true;
        InputSystem::Current().NoteSceneLoaded(scene.name());
    });
    if (options.debugDisplays) {
        SceneManager::sceneLoaded().AddListener([](Scene scene, LoadSceneMode) {
            // Looks at root objects only; a "DebugDisplays" deeper in the scene stays as it is.
            for (GameObject* root : scene.GetRootGameObjects())
                if (root->name() == "DebugDisplays") root->SetActive(true);
        });
    }
    if (!options.screenshotDir.empty()) {
        // Asked for pictures, a run that cannot draw them stops here rather than run blind.
        const int w = options.screenshotWidth > 0 ? options.screenshotWidth : Screen::width();
        const int h = options.screenshotHeight > 0 ? options.screenshotHeight : Screen::height();
        // The recorder is added to the engine as a system, so recorder_ and the copies in the
        // callbacks are plain pointers that do not own it.
        recorder_ = &engine_->AddSystem<ScreenshotRecorder>(options.screenshotDir, w, h);
        if (!recorder_->Start()) ok_ = false;
        ScreenshotRecorder* recorder = recorder_;
        SceneManager::sceneLoaded().AddListener([recorder](Scene scene, LoadSceneMode) { recorder->NoteSceneLoaded(scene.name()); });
        InputSystem::Current().SetShotHandler([recorder](std::string_view name) { recorder->Request(name); });
    }

    // A named scene comes first, then entry 0 of the build list. With neither there is nothing to
    // run, and ok_ says so.
    if (!options.startScene.empty()) {
        if (!list || list->IndexOf(options.startScene) < 0) ok_ = false;  // the load below says why
        SceneManager::LoadScene(options.startScene);
    } else if (SceneManager::sceneCountInBuildSettings() > 0) {
        SceneManager::LoadScene(0);
    } else {
        Debug::LogError("The build list names no scene to start with: " + Content::BuildListPath());
        ok_ = false;
    }
}

// A wave file that was asked for and cannot be opened is an error and clears ok_. A missing sound
// device is only logged, since the game can be played without one.
void GameHost::OpenSound(const Options& options) {
    using namespace engine;
    std::string error;
    if (!options.audioOut.empty()) {
        std::unique_ptr<AlDevice> device = AlDevice::OpenLoopback(options.audioOut, error);
        if (!device) {
            Debug::LogError("The sound cannot be mixed into " + options.audioOut + ": " + error);
            ok_ = false;
            return;
        }
        engine_->AddSystem<AudioOutput>(std::move(device));
    } else if (options.realtime) {
        // Fast headless runs (tests, scripts) stay silent; a player's run plays through the
        // machine's device when there is one.
        if (std::unique_ptr<AlDevice> device = AlDevice::OpenDefault(error))
            engine_->AddSystem<AudioOutput>(std::move(device));
        else
            Debug::Log("Sound: " + error + "; the game plays silently");
    }
}

// On failure window_ stays null, and the code that uses it tests for that, so the constructor can
// finish with ok_ false.
void GameHost::OpenWindow(const Options& options) {
    using namespace engine;
    if (!WindowBackend::Available()) {
        Debug::LogError("The window cannot show the game: nothing can draw it (" + GlBackend::HeadlessError() + ")");
        ok_ = false;
        return;
    }
    const int w = options.windowWidth > 0 ? options.windowWidth : Screen::width();
    const int h = options.windowHeight > 0 ? options.windowHeight : Screen::height();
    std::string error;
    window_ = GameWindow::Open(Application::productName(), w, h, error);
    if (!window_) {
        Debug::LogError("The window cannot be opened: " + error);
        ok_ = false;
        return;
    }
    auto backend = std::make_unique<WindowBackend>();
    // The pointer is taken before ownership moves to the render system. Run uses it to fetch each
    // finished frame, so it is valid only while this backend stays installed.
    windowBackend_ = backend.get();
    RenderSystem::Current().set_backend(std::move(backend));
}

// Quit handlers run first, while the engine and the preferences still work, and the save after
// them catches what they wrote.
GameHost::~GameHost() {
    engine_->SendApplicationQuit();
    // Quitting is a clean save: what the quit handlers wrote, flushed, with a fresh last good copy.
    prefs_->Save();
    // The engine goes before the window it draws for, and before prefs_, which its
    // PrefsFrameCommit system was given.
    engine_.reset();
    window_.reset();
    Loading::fadeToScene = nullptr;
    // prefs_ is destroyed after this body ends, so the shared pointer has to be moved off it here.
    engine::Prefs::SetCurrent(previousPrefs_);
    engine::Content::SetExtraRoots({});
    if (fixedClock_) engine::Clock::UseSystem();
}

// Returns the number of frames run. A quit requested during the tenth frame gives 10, and so does
// a window closed before the eleventh; a count of 0 runs nothing.
long GameHost::Run(long frames, double frameTime) {
    long ran = 0;
    for (; ran < frames && !engine_->quitRequested(); ++ran) {
        if (window_ && !window_->PumpEvents(engine::InputSystem::Current())) {
            engine::Debug::Log("The window was closed; quitting");
            break;
        }
        // Taken before Frame, while the count still shows whether this is the engine's first
        // frame.
        const bool first = engine_->time().frameCount == 0;
        // With a pacer, the step comes from the pacer and frameTime is not used.
        engine_->Frame(pacer_ ? pacer_->Next() : frameTime);
        if (window_) window_->Present(windowBackend_->frame());
        if (first && !sceneLoaded_) {
            // The reader or the file said why; a game with no scene has nothing to run.
            engine::Debug::LogError("The start scene could not be loaded; stopping");
            ok_ = false;
            // This return skips the loop's ++ran, so the frame just run is added by hand.
            return ran + 1;
        }
    }
    return ran;
}

}  // namespace game
