/*
 * Serves application-wide state through static functions that work on one Application object
 * fetched from the Engine. Much of it is found on first use and then kept, in a chain: the content
 * folder leads to the settings file, its identifier names the default data and cache folders, and
 * the data folder holds the device identifier. SetDataPath therefore makes the settings load
 * again, and SetPersistentDataPath forgets the device identifier. A default data folder already
 * worked out is kept, so SetDataPath has to come before its first use for the new identifier to
 * name it. Links are checked and recorded, not launched.
 */
#include "platform/app/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/core/Debug.h"
#include "platform/core/LogText.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"
#include "platform/runtime/Engine.h"

namespace engine {
namespace {

constexpr const char* kDeviceIdFile = "device-id";
constexpr size_t kDeviceIdLength = 32;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Takes the environment variable unchecked, else climbs from the executable's folder to the first
// one with content/settings in it, else falls back to the working folder. For /opt/game/bin/app,
// /opt/game/bin is tried first and then /opt/game, giving /opt/game/content.
std::string FindContentFolder() {
    if (std::string env = Env("CARPARK_CONTENT_DIR"); !env.empty()) return env;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "content" / "settings", ec)) return (dir / "content").string();
            // The parent of the root is the root itself, so without this break the climb would not
            // end.
            if (dir == dir.root_path()) break;
        }
    }
    fs::path cwd = fs::current_path(ec);
    return ec ? std::string("content") : (cwd / "content").string();
}

// The user's folder of that kind: the XDG variable, else ~/<fallback>, else the temp folder.
std::string UserFolder(const char* xdgVariable, const char* homeFallback) {
    if (std::string xdg = Env(xdgVariable); !xdg.empty()) return xdg;
    if (std::string home = Env("HOME"); !home.empty()) return Path::Combine(home, homeFallback);
    std::error_code ec;
    return std::filesystem::temp_directory_path(ec).string();
}

std::string Ensured(std::string folder) {
    if (!Directory::Exists(folder)) Directory::CreateDirectory(folder);
    return folder;
}

// The size must match exactly, so a file with a newline after the 32 digits is rejected. unsigned
// char keeps isxdigit within the range it accepts.
bool IsDeviceId(std::string_view text) {
    return text.size() == kDeviceIdLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

std::string NewDeviceId() {
    std::random_device device;
    std::string id;
    static constexpr char kHex[] = "0123456789abcdef";
    // One draw gives eight digits, lowest four bits first, so 0x1A2B3C4D adds "d4c3b2a1" and four
    // draws fill the identifier. The size test in the inner loop matters once the length is not a
    // multiple of eight.
    while (id.size() < kDeviceIdLength) {
        uint32_t bits = device();
        for (int i = 0; i < 8 && id.size() < kDeviceIdLength; ++i, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}

std::string LowerScheme(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (char c : url.substr(0, colon)) {
        unsigned char u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        scheme += static_cast<char>(std::tolower(u));
    }
    return scheme;
}

// A link as the store and the browser take it: bytes that cannot stand in a URL (spaces,
// controls, quotes, brackets, anything beyond ASCII) percent-encoded; escapes already
// written ("%20") are kept.
std::string Escaped(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    static constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
    std::string out;
    out.reserve(url.size());
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // Works byte by byte, so a two-byte UTF-8 letter such as C3 A9 becomes %C3%A9. The percent
        // sign is not among the unsafe characters, which is what keeps existing escapes whole.
        if (c <= 0x20 || c >= 0x7F || kUnsafe.find(ch) != std::string_view::npos) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

Application& Application::Current() { return Engine::Current().AddSystem<Application>(); }

void Application::EnsureSettings() {
    if (settingsLoaded_) return;
    // Set before loading, so a missing file is reported once and the defaults stay, instead of a
    // new try at every access.
    settingsLoaded_ = true;
    settings_ = AppSettings::Load(Path::Combine(dataPath(), "settings/app.json"));
}

RuntimePlatform Application::platform() { return Current().platform_; }
void Application::SetPlatform(RuntimePlatform platform) { Current().platform_ = platform; }
bool Application::isEditor() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}
bool Application::isMobilePlatform() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

const AppSettings& Application::settings() {
    Application& app = Current();
    app.EnsureSettings();
    return app.settings_;
}
std::string Application::productName() { return settings().productName; }
std::string Application::identifier() { return settings().identifier; }
std::string Application::version() { return settings().version; }

std::string Application::dataPath() {
    Application& app = Current();
    if (app.dataPath_.empty()) app.dataPath_ = FindContentFolder();
    return app.dataPath_;
}

void Application::SetDataPath(std::string path) {
    // Empty marks a content folder not yet looked for, so storing it would restart the search. The
    // message itself may run that search through dataPath().
    if (path.empty()) {
        Debug::LogError("Application.SetDataPath: the path is empty; keeping " + dataPath());
        return;
    }
    Application& app = Current();
    app.dataPath_ = std::move(path);
    app.settingsLoaded_ = false;  // the settings belong to the content folder
}

std::string Application::ResolvedPersistentPath() {
    if (persistentPath_.empty()) persistentPath_ = DefaultPersistentDataPath();
    return persistentPath_;
}

// With HOME=/home/u, no XDG_DATA_HOME and the default identifier this is
// /home/u/.local/share/com.example.carpark.
std::string Application::DefaultPersistentDataPath() {
    return Path::Combine(UserFolder("XDG_DATA_HOME", ".local/share"), identifier());
}

std::string Application::persistentDataPath() { return Ensured(Current().ResolvedPersistentPath()); }

void Application::SetPersistentDataPath(std::string path) {
    if (path.empty()) {
        Debug::LogError("Application.SetPersistentDataPath: the path is empty; keeping the default");
        return;
    }
    Application& app = Current();
    app.persistentPath_ = std::move(path);
    // persistentPath_ is also filled by the default, so this flag is what tells temporaryCachePath
    // that the folder was chosen; the cache then goes inside it.
    app.persistentChosen_ = true;
    app.deviceId_.clear();  // it lives in the persistent folder
}

std::string Application::temporaryCachePath() {
    Application& app = Current();
    if (app.persistentChosen_) return Ensured(Path::Combine(app.persistentPath_, "cache"));
    return Ensured(Path::Combine(UserFolder("XDG_CACHE_HOME", ".cache"), identifier()));
}

std::string Application::streamingAssetsPath() {
    const Application& app = Current();
    return app.streamingAssetsPath_.empty() ? Path::Combine(dataPath(), "StreamingAssets") : app.streamingAssetsPath_;
}

void Application::SetStreamingAssetsPath(std::string path) { Current().streamingAssetsPath_ = std::move(path); }

bool Application::OpenURL(std::string_view url) {
    if (url.size() > kMaxUrlLength) {
        Debug::LogError("Application.OpenURL: refused a link of " + std::to_string(url.size()) + " characters (" +
                        LogText::Outside(url, 64) + "): links longer than " + std::to_string(kMaxUrlLength) +
                        " are not opened");
        return false;
    }
    std::string scheme = LowerScheme(url);
    bool allowed = (scheme == "https" || scheme == "http" || scheme == "market" || scheme == "itms-apps") &&
                   url.substr(scheme.size(), 3) == "://" && url.size() > scheme.size() + 3;
    if (!allowed) {
        Debug::LogError("Application.OpenURL: refused " + LogText::Outside(url) +
                        ": only http://, https://, market:// and itms-apps:// links are opened");
        return false;
    }
    const std::string link = Escaped(url);
    Debug::Log("Application.OpenURL: " + link);
    Current().openedUrls_.push_back(link);
    return true;
}

bool Application::OpenMailTo(std::string_view url) {
    constexpr std::string_view head = "mailto:";
    // The prefix match is case-sensitive, and a link without it becomes an empty address, which
    // the '@' test refuses.
    const std::string_view address = url.substr(0, head.size()) == head ? url.substr(head.size()) : std::string_view();
    const size_t at = address.find('@');
    // Wants one '@' with text on both sides: "a@b" passes, while "@b", "a@" and "a@b@c" do not.
    bool plain = address.size() <= kMaxUrlLength && at != std::string_view::npos && at > 0 &&
                 at + 1 < address.size() && address.find('@', at + 1) == std::string_view::npos;
    // In a mailto link '?' begins header fields, so "a@b?subject=x" is refused. Characters are
    // refused here, not escaped, and the link is recorded as given.
    for (unsigned char c : address)
        plain = plain && c > 0x20 && c != 0x7f && c != '?' && c != '&' && c != '#';
    if (!plain) {
        Debug::LogError("Application.OpenMailTo: refused " + LogText::Outside(url, 64) +
                        ": only \"mailto:\" and one plain address is opened");
        return false;
    }
    const std::string link(url);
    Debug::Log("Application.OpenMailTo: " + link);
    Current().openedUrls_.push_back(link);
    return true;
}

const std::vector<std::string>& Application::openedURLs() { return Current().openedUrls_; }

void Application::Quit() {
    Debug::Log("Application.Quit");
    Engine::Current().RequestQuit();
}

// Looks in memory, then in the file, then makes a new one. persistentDataPath creates the folder
// on the way, so that the write has a place to go. A first run has no file and gives no warning;
// text that is not 32 hex digits is replaced.
std::string Application::deviceUniqueIdentifier() {
    Application& app = Current();
    if (!app.deviceId_.empty()) return app.deviceId_;
    std::string file = Path::Combine(persistentDataPath(), kDeviceIdFile);
    if (File::Exists(file)) {
        std::optional<std::string> text = File::ReadAllText(file);
        if (text && IsDeviceId(*text)) return app.deviceId_ = *text;
        Debug::LogWarning("Application: the device identifier in " + file + " is unreadable; making a new one");
    }
    app.deviceId_ = NewDeviceId();
    // On failure File logs it; the identifier still holds for this run.
    File::WriteAllText(file, app.deviceId_);
    return app.deviceId_;
}

NetworkReachability Application::internetReachability() { return Current().reachability_; }
void Application::set_internetReachability(NetworkReachability value) { Current().reachability_ = value; }
bool Application::runInBackground() { return Current().runInBackground_; }
void Application::set_runInBackground(bool value) { Current().runInBackground_ = value; }
int Application::targetFrameRate() { return Current().targetFrameRate_; }
// Negative values are folded into -1, so -30 is stored as -1, while 0 is kept.
void Application::set_targetFrameRate(int value) { Current().targetFrameRate_ = value < 0 ? -1 : value; }

}  // namespace engine
