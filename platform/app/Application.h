#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/app/AppSettings.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

enum class RuntimePlatform : int {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
};

enum class NetworkReachability : int {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

// Facts about the running game and the device, and the few things the game asks of the
// host (open a link, quit). Every accessor is static and reads the current engine, so each
// test's fresh engine starts from the defaults: the headless host reports LinuxPlayer.
//
// Folders:
// - dataPath: the content folder. CARPARK_CONTENT_DIR when set; otherwise the first
//   "content" folder holding settings/ found walking up from the executable's folder;
//   otherwise ./content.
// - persistentDataPath: chosen with SetPersistentDataPath (the executable passes --data-dir);
//   otherwise $XDG_DATA_HOME/<identifier>, else ~/.local/share/<identifier>. Created on first use.
// - temporaryCachePath: <persistent>/cache when the persistent folder was chosen, otherwise
//   $XDG_CACHE_HOME/<identifier>, else ~/.cache/<identifier>. Created on first use.
// - streamingAssetsPath: <dataPath>/StreamingAssets unless set (the development host keeps
//   its own inside its content folder).
class Application final : public EngineSystem {
public:
    Application() = default;

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();

    static std::string productName();
    static std::string identifier();
    static std::string version();
    // The settings read from <dataPath>/settings/app.json (read once, on first use).
    static const AppSettings& settings();

    static std::string dataPath();
    static void SetDataPath(std::string path);
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // Where persistentDataPath points unless set: the user's data folder, then the identifier.
    static std::string DefaultPersistentDataPath();
    static std::string temporaryCachePath();
    static std::string streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string path);

    // Opens a link: logged and recorded (the headless host has no browser). Only http, https
    // and the stores' schemes (market://, itms-apps://) are opened; anything else (file:,
    // javascript:, intent:, a bare path) is refused with an error line and not recorded.
    // Returns whether the link was opened. A link longer than kMaxUrlLength is refused too;
    // spaces and other bytes a link cannot carry are percent-encoded in what is opened.
    static constexpr size_t kMaxUrlLength = 2048;
    static bool OpenURL(std::string_view url);
    // Opens a mail to one plain address: `url` must be "mailto:" and an address with one "@"
    // between non-empty parts and no "?", "&", "#", space or control character, so no header
    // or body can ride along. Anything else is refused with an error line. Development
    // benches only: the game opens no mail. Recorded with the links.
    static bool OpenMailTo(std::string_view url);
    // The links opened so far, oldest first.
    static const std::vector<std::string>& openedURLs();

    // Asks the engine to stop after the current frame.
    static void Quit();

    // A random identifier made the first time it is asked for and kept in the persistent
    // folder, so it stays the same across runs of the game.
    static std::string deviceUniqueIdentifier();

    static NetworkReachability internetReachability();
    static void set_internetReachability(NetworkReachability value);
    static bool runInBackground();
    static void set_runInBackground(bool value);
    // -1: the platform's default rate.
    static int targetFrameRate();
    static void set_targetFrameRate(int value);

private:
    static Application& Current();
    void EnsureSettings();
    std::string ResolvedPersistentPath();

    RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
    bool settingsLoaded_ = false;
    AppSettings settings_;
    std::string dataPath_;
    std::string persistentPath_;
    std::string streamingAssetsPath_;
    bool persistentChosen_ = false;
    std::vector<std::string> openedUrls_;
    std::string deviceId_;
    NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool runInBackground_ = false;
    int targetFrameRate_ = -1;
};

}  // namespace engine
