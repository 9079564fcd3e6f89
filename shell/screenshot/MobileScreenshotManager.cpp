/*
 * Takes a picture of the screen or of given cameras, writes it to a folder and hands the record to
 * the preview and the caller. A capture takes the inProcess lock, renders, passes the picture
 * through DealScreenShot and TextureToFile, and offers the record to ShowWithCheck; the preview's
 * closing releases the lock, or the capture itself does when no preview opened. Show lists the
 * folder afresh and merges the files into dataList when their number changed. Preview and gallery
 * can freeze the game, so the earlier time scale is stored first.
 */
#include "shell/screenshot/MobileScreenshotManager.h"

#include <algorithm>
#include <cctype>

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/io/Clock.h"
#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/render/RenderTexture.h"
#include "shell/TemplateInstance.h"
#include "shell/TimeManager.h"
#include "shell/screenshot/MobileScreenshotAutoShow.h"
#include "shell/screenshot/MobileScreenshotBrowerButton.h"
#include "shell/screenshot/MobileScreenshotElement.h"
#include "shell/screenshot/MobileScreenshotScrollView.h"
#include "shell/screenshot/TextureUtility.h"

namespace game::MobileScreenshot {

using engine::Debug;
using engine::Texture2D;

// Characters that Windows refuses in file names.
const std::vector<std::string> MobileScreenshotManager::invalidCharList = {"\\", "/", ":", "*", "?", "\"", "|", "<", ">"};

// Tries the stored instance, then one in the scene, then builds one from the template. It can
// return null, so callers check.
MobileScreenshotManager* MobileScreenshotManager::Instance() {
    if (_instance) return _instance.get();
    if (auto* found = engine::GameObject::FindObjectOfType<MobileScreenshotManager>()) {
        _instance = found;
        return found;
    }
    auto* made = InstantiateTemplateRoot<MobileScreenshotManager>("MobileScreenshotManager", "MobileScreenshotManager",
                                                                  "MobileScreenshotManager");
    if (!made) return nullptr;
    _instance = made;
    // Called directly so the new object is ready on return, whether or not Awake has run; initFlag
    // makes a repeat do nothing.
    made->Init();
    return made;
}

void MobileScreenshotManager::Reset() { gameObject()->set_name("MobileScreenshotManager"); }

void MobileScreenshotManager::Awake() {
    if (!_instance) _instance = this;
    Init();
}

// Must take effect once only: a later run would close an open gallery or preview and fit the
// target size a second time.
void MobileScreenshotManager::Init() {
    if (initFlag) return;
    if (scrollViewCanvas) scrollViewCanvas->gameObject()->SetActive(false);
    if (screenshotAutoShow) screenshotAutoShow->gameObject()->SetActive(false);
    screenshotTargetSize = TextureUtility::GetFitScreenshotSize(screenshotTargetSize);
    initFlag = true;
}

bool MobileScreenshotManager::PausesForPreview() const {
    return screenshotAutoShow && screenshotAutoShow->enableAutoShow && screenshotAutoShow->setTimeScale;
}

// Gives the preview 0 to restore for a scale of 0 and 1 for anything else, so 0.5 comes back as 1.
void MobileScreenshotManager::PauseForPreview() {
    // The requested scale, not the frozen one: a scale of 0 found here (the win panel's
    // pause) must still be 0 when the preview closes, so the won level stays frozen.
    TimeManager* tm = TimeManager::Instance();
    scaleBeforeCapture_ = tm ? tm->preTimeScale : 1.0f;
    pausedForCapture_ = PausesForPreview();
    if (screenshotAutoShow) screenshotAutoShow->SetCloseTimeScale(scaleBeforeCapture_ == 0.0f ? 0.0f : 1.0f);
    if (pausedForCapture_) TimeManager::set_scale(0.0f);
}

// Returns before the picture exists; the callback gets the record later. A request made during
// another capture is dropped and its callback is not called.
void MobileScreenshotManager::GetScreenshot(engine::Button* evt, Callback callback) {
    if (inProcess) return;
    LockScreenshotProcess(evt);
    getScreenshotCallbackAction = std::move(callback);
    PauseForPreview();
    StartCoroutine(RenderScreenToTexture([this](const ScreenshotDataPtr& data) { OnScreenshot(data); }));
}

engine::Routine MobileScreenshotManager::RenderScreenToTexture(Callback callback) {
    // The screen holds the complete picture only once the frame has been rendered; reading earlier
    // would catch it unfinished.
    co_await engine::WaitForEndOfFrame();
    const int w = engine::Screen::width(), h = engine::Screen::height();
    auto shot = TextureUtility::CreateTexture(w, h);
    // Clamped, so resampling never blends one edge of the picture into the other.
    shot->wrapMode = engine::TextureWrapMode::Clamp;
    shot->ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0, false);
    shot->Apply();
    currnetScreenshotData = TextureToFile(DealScreenShot(shot), GetFullFileName(pictureFormat));
    if (callback) callback(currnetScreenshotData);
}

// A null camera returns before the lock is taken, so nothing needs releasing.
ScreenshotDataPtr MobileScreenshotManager::GetScreenshot(engine::Camera* targetCamera, engine::Button* evt) {
    if (!targetCamera) return nullptr;
    return GetScreenshot(std::vector<engine::Camera*>{targetCamera}, evt);
}

// Works within the call: the record is returned directly, without a callback or a wait for the
// frame's end. Null means another capture holds the lock.
ScreenshotDataPtr MobileScreenshotManager::GetScreenshot(const std::vector<engine::Camera*>& targetCameraList,
                                                         engine::Button* evt) {
    if (inProcess) return nullptr;
    LockScreenshotProcess(evt);
    const std::string fileName = GetFullFileName(pictureFormat);
    const int w = engine::Screen::width(), h = engine::Screen::height();
    auto target = std::make_shared<engine::RenderTexture>(w, h, 24);
    // The cameras draw into one shared target in list order, so later ones come on top of earlier
    // ones.
    for (engine::Camera* camera : targetCameraList) {
        if (!camera) continue;
        camera->targetTexture = target;
        camera->Render();
    }
    // ReadPixels reads the active render target, so this one must stay active until the pixels are
    // copied.
    engine::RenderTexture::set_active(target);
    auto shot = TextureUtility::CreateTexture(w, h);
    shot->wrapMode = engine::TextureWrapMode::Clamp;
    shot->ReadPixels(engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0, false);
    shot->Apply();
    // The cameras let go of the target before it is destroyed, or they would go on pointing at it.
    for (engine::Camera* camera : targetCameraList) {
        if (camera) camera->targetTexture = nullptr;
    }
    engine::RenderTexture::set_active(nullptr);
    engine::Object::Destroy(target.get());

    currnetScreenshotData = TextureToFile(DealScreenShot(shot), fileName);
    // The scale is taken before the preview could see it paused.
    TimeManager* tm = TimeManager::Instance();
    scaleBeforeCapture_ = tm ? tm->preTimeScale : 1.0f;
    if (screenshotAutoShow) screenshotAutoShow->SetCloseTimeScale(scaleBeforeCapture_ == 0.0f ? 0.0f : 1.0f);
    // Here the pause comes only after the preview has opened, so a refused preview leaves no scale
    // to put back.
    pausedForCapture_ = false;
    const bool opened = screenshotAutoShow && screenshotAutoShow->ShowWithCheck(currnetScreenshotData);
    if (!opened) UnlockScreenshotProcess();
    if (opened && PausesForPreview()) TimeManager::set_scale(0.0f);
    return currnetScreenshotData;
}

// If the preview opens, the lock and the pause pass to it and end with its Hide(true); if not,
// both end here.
void MobileScreenshotManager::OnScreenshot(const ScreenshotDataPtr& data) {
    const bool opened = screenshotAutoShow && screenshotAutoShow->ShowWithCheck(data);
    if (!opened) {
        UnlockScreenshotProcess();
        // Nothing will close a preview that never opened: the pause for it ends here.
        if (pausedForCapture_) TimeManager::set_scale(scaleBeforeCapture_);
    }
    pausedForCapture_ = false;
    // Moved out and cleared before the call: without a preview the lock is already free, so the
    // callback may start a new capture and store its own callback.
    if (auto callback = std::move(getScreenshotCallbackAction)) {
        getScreenshotCallbackAction = nullptr;
        callback(data);
    }
}

// Remembers the button so that UnlockScreenshotProcess can enable it again; evt may be null for
// captures not started by a button.
void MobileScreenshotManager::LockScreenshotProcess(engine::Button* evt) {
    screenshotButton = evt;
    if (evt) evt->interactable = false;
    inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
    if (screenshotButton) screenshotButton->interactable = true;
    inProcess = false;
}

// Scaling comes first, so the logo is laid on the picture at its final size and is not resampled
// with it.
std::shared_ptr<Texture2D> MobileScreenshotManager::DealScreenShot(const std::shared_ptr<Texture2D>& source) {
    std::shared_ptr<Texture2D> result = source;
    if (limitScreenshotSize) result = TextureUtility::ScaleTexture(result, screenshotTargetSize);
    if (addLogo && engine::IsAlive(screenshotLogo)) {
        result = TextureUtility::CombineTexture(result, screenshotLogo, screenshotLogotAnchor, screenshotLogoAlpha);
    }
    return result;
}

// Never returns null: on failure it logs a message and returns a record whose path and tex were
// not filled in.
ScreenshotDataPtr MobileScreenshotManager::TextureToFile(const std::shared_ptr<Texture2D>& tex, const std::string& path) {
    auto record = std::make_shared<ScreenshotData>();
    if (path.empty()) {
        Debug::Log("invalid file path");
        return record;
    }
    if (!engine::IsAlive(tex)) {
        Debug::LogError("Save Screenshot failed: no picture for " + path);
        return record;
    }
    // File names go down to the second, so two captures within one second share a name and the
    // later one replaces the earlier.
    if (engine::File::Exists(path) && !engine::File::Delete(path)) {
        Debug::LogError("Save Screenshot failed: " + path + " cannot be replaced");
        return record;
    }
    const std::vector<uint8_t> bytes = path.find("png") != std::string::npos ? tex->EncodeToPNG() : tex->EncodeToJPG(100);
    if (bytes.empty()) {
        Debug::LogError("Save Screenshot failed: the picture did not encode for " + path);
        return record;
    }
    // For a/b/c.jpg the folder is a/b. A path without a separator skips this step.
    const size_t cut = path.find_last_of(FolderSeparatedStr(path));
    if (cut != std::string::npos) {
        const std::string folder = path.substr(0, cut);
        if (!folder.empty() && !engine::Directory::Exists(folder) && !engine::Directory::CreateDirectory(folder)) {
            Debug::LogError("Save Screenshot failed: the folder " + folder + " cannot be made");
            return record;
        }
    }
    if (!engine::File::WriteAllBytes(path, bytes)) {
        Debug::LogError("Save Screenshot failed: " + path + " cannot be written");
        return record;
    }
    Debug::Log("Save Screenshot " + path);
    // Filled in only after the write succeeded, so a path set here belongs to a file that was
    // written.
    record->path = path;
    record->tex = tex;
    return record;
}

// Any forward slash in the path selects that separator, otherwise the backslash. An empty path is
// judged by the persistent data path instead.
std::string MobileScreenshotManager::FolderSeparatedStr(const std::string& path) {
    const std::string& p = path.empty() ? engine::Application::persistentDataPath() : path;
    return p.find('/') != std::string::npos ? "/" : "\\";
}

std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string filename) {
    for (const std::string& bad : invalidCharList) {
        for (size_t at = filename.find(bad); at != std::string::npos; at = filename.find(bad, at)) filename.erase(at, bad.size());
    }
    return filename;
}

// Works the folder out once and keeps it in targetSaveFolderPath. A value already set there is
// returned unchanged, and since GetFullFileName appends the name directly, it has to end with a
// separator.
std::string MobileScreenshotManager::GetScreenshotFolder() {
    if (!targetSaveFolderPath.empty()) return targetSaveFolderPath;
    const std::string persistent = engine::Application::persistentDataPath();
    std::string candidate = persistent;
    const size_t android = persistent.find("Android");
    if (engine::Application::platform() == engine::RuntimePlatform::Android && android != std::string::npos) {
        // Keeps what precedes the Android directory: /sd/Android/data/x gives /sd/, and the
        // candidate becomes /sd/Pictures/Screenshots.
        const std::string root = persistent.substr(0, android);
        candidate = root + "Pictures" + FolderSeparatedStr(root) + "Screenshots";
    }
    const std::string sep = FolderSeparatedStr(candidate);
    if (!candidate.ends_with(sep)) candidate += sep;
    candidate += RemoveInvlidFileNameChar(engine::Application::productName()) + sep;

    std::string folder = candidate;
    // If the folder cannot be made or is not there afterwards, captures go to the persistent data
    // folder itself, which ClearAllScreenshots treats with more care.
    if (!engine::Directory::CreateDirectory(candidate) || !engine::Directory::Exists(candidate)) {
        Debug::LogError("ScreenShot --> Save Folder:" + candidate + " Access Denied! --> Use Self persistentDataPath Folder:" +
                        persistent);
        folder = persistent + FolderSeparatedStr(persistent);
    }
    Debug::Log("ScreenShot Folder: " + folder);
    targetSaveFolderPath = folder;
    return folder;
}

// Builds the name from the local clock value as 14 zero-padded digits, hour 7 as 07, so that text
// order is also time order. An empty format or jpg gives .jpg, anything else .png.
std::string MobileScreenshotManager::GetFullFileName(const std::string& formatStr) {
    std::string extension = formatStr.empty() || formatStr == "jpg" ? "jpg" : "png";
    if (!extension.starts_with('.')) extension = "." + extension;
    const engine::DateTime now = engine::Clock::Now();
    return GetScreenshotFolder() + engine::Format("{0:D4}{1:D2}{2:D2}{3:D2}{4:D2}{5:D2}{6}", now.Year(), now.Month(), now.Day(),
                                                  now.Hour(), now.Minute(), now.Second(), extension);
}

// Descending text order puts the newest capture first, because the names are fixed-width times.
// The list is empty when the folder cannot be made.
std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
    const std::string folder = GetScreenshotFolder();
    std::vector<std::string> paths;
    if (!engine::Directory::Exists(folder) && !engine::Directory::CreateDirectory(folder)) {
        Debug::LogError("Search screenshots path error :" + folder + " cannot be made");
        return paths;
    }
    paths = engine::Directory::GetFiles(folder);
    std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) { return a > b; });
    return paths;
}

// Shrinks the screen size to the wanted width and keeps its aspect: 1920 by 1080 with a width of
// 960 gives k = 2 and 960 by 540. A width of zero or less, or one not below the screen's, returns
// the screen size; the wanted height plays no part.
engine::Vector2 MobileScreenshotManager::GetFitScreenSize(engine::Vector2 initSize) {
    engine::Vector2 size{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    if (initSize.x > 0.0f && initSize.x < size.x) {
        const float k = size.x / initSize.x;
        size = engine::Vector2{size.x / k, size.y / k};
    }
    return size;
}

void MobileScreenshotManager::Show(int index) {
    MobileScreenshotBrowerButton::ClearElementCount();
    screenshotFilePathList = LoadScreenshotPaths();
    if (screenshotFilePathList.size() != dataList.size()) {
        // Records that stay keep the pictures already read; only new files get new records.
        for (size_t i = 0; i < dataList.size();) {
            const bool listed = std::find(screenshotFilePathList.begin(), screenshotFilePathList.end(), dataList[i]->path) !=
                                screenshotFilePathList.end();
            if (listed) {
                ++i;
            } else {
                dataList.erase(dataList.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        for (size_t i = 0; i < screenshotFilePathList.size(); ++i) {
            // Walks both lists in the same newest-first order. With files c, b, a and records b,
            // a, the first step inserts c, and b and a then match.
            if (i >= dataList.size() || dataList[i]->path != screenshotFilePathList[i]) {
                dataList.insert(dataList.begin() + static_cast<std::ptrdiff_t>(i),
                                std::make_shared<ScreenshotData>(screenshotFilePathList[i]));
            }
        }
    }
    if (!scrollViewCanvas) {
        Debug::LogError("MobileScreenshotManager: no gallery to show", gameObject());
        return;
    }
    // The gallery pauses the game while open; what it gives back is taken before it does.
    if (!scrollViewCanvas->gameObject()->activeSelf()) {
        TimeManager* tm = TimeManager::Instance();
        scaleBeforeGallery_ = tm ? tm->preTimeScale : 1.0f;
    }
    scrollViewCanvas->Load(dataList, index);
    scrollViewCanvas->gameObject()->SetActive(true);
}

// Closes the gallery and, where its setTimeScale is on, gives back 0 for a stored 0 and 1 for any
// other value.
void MobileScreenshotManager::Hide() {
    if (!scrollViewCanvas) return;
    scrollViewCanvas->gameObject()->SetActive(false);
    // Opened over a paused game (the win panel's gallery button), it leaves the game paused.
    if (scrollViewCanvas->setTimeScale) TimeManager::set_scale(scaleBeforeGallery_ == 0.0f ? 0.0f : 1.0f);
}

// Compares with the same string that GetScreenshotFolder builds as its fallback, so the two
// expressions must stay alike.
bool MobileScreenshotManager::FolderIsPersistentRoot() {
    const std::string persistent = engine::Application::persistentDataPath();
    return GetScreenshotFolder() == persistent + FolderSeparatedStr(persistent);
}

// The length is 14 digits plus a four-character extension, 18 in all; it must change together with
// the format in GetFullFileName.
bool MobileScreenshotManager::IsScreenshotFileName(const std::string& name) {
    // yyyyMMddHHmmss and the extension the service writes.
    if (name.size() != 18) return false;
    if (!std::all_of(name.begin(), name.begin() + 14, [](unsigned char c) { return std::isdigit(c) != 0; })) return false;
    const std::string ext = name.substr(14);
    return ext == ".jpg" || ext == ".png";
}

void MobileScreenshotManager::ClearAllScreenshots() {
    // In the persistent data folder the game keeps its own files too: only pictures go.
    const bool sharedFolder = FolderIsPersistentRoot();
    for (const std::string& path : LoadScreenshotPaths()) {
        if (sharedFolder && !IsScreenshotFileName(ScreenshotData(path).shotFileName())) continue;
        if (!engine::File::Delete(path)) {
            Debug::LogError("Clear Screenshot Error : " + path + " cannot be deleted");
            // The first failure ends the loop, so the files after it stay on disk.
            break;
        }
    }
    if (scrollViewCanvas && scrollViewCanvas->gameObject()->activeInHierarchy()) {
        dataList.clear();
        // An open gallery is emptied at once; with no page left, -1 is passed in place of a page
        // index.
        scrollViewCanvas->Load(dataList, -1);
    }
    MobileScreenshotBrowerButton::ClearElementCount();
}

// Tells whether one of the listed elements already holds this record. Null elements are passed
// over, and an empty list gives false.
bool MobileScreenshotManager::CheckPreloadScreenshotFlag(const std::vector<MobileScreenshotElement*>& preloadList,
                                                         const ScreenshotDataPtr& data) {
    return std::any_of(preloadList.begin(), preloadList.end(), [&](const MobileScreenshotElement* e) {
        return e && ScreenshotData::Equals(e->data.get(), data.get());
    });
}

}  // namespace game::MobileScreenshot
