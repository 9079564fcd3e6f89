#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector2.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "shell/screenshot/ScreenshotData.h"

namespace game::MobileScreenshot {

class MobileScreenshotAutoShow;
class MobileScreenshotElement;
class MobileScreenshotScrollView;

// Takes pictures of the game (the finished screen at the end of a frame, or a list of cameras
// rendered at once), fits them to one size, stamps the logo, writes them as dated files in
// the pictures folder and hands them to the preview; lists and deletes those files for the
// gallery. One per scene, made from the "MobileScreenshotManager" template on first use.
//
// One capture at a time: the capture lock is taken when a capture starts and released when
// its preview closes (or at once when no preview opens); requests made meanwhile are dropped.
class MobileScreenshotManager : public engine::Behaviour {
public:
    using Callback = std::function<void(const ScreenshotDataPtr&)>;

    static inline engine::Ref<MobileScreenshotManager> _instance;
    engine::Ref<MobileScreenshotAutoShow> screenshotAutoShow;
    std::shared_ptr<engine::Texture2D> screenshotLogo;
    float screenshotLogoAlpha = 1.0f;
    int screenshotLogotAnchor = 8;
    bool addLogo = true;
    bool limitScreenshotSize = true;
    engine::Vector2 screenshotTargetSize{1920.0f, 1080.0f};
    std::vector<std::string> screenshotFilePathList;
    std::vector<ScreenshotDataPtr> dataList;
    engine::Ref<MobileScreenshotScrollView> scrollViewCanvas;
    ScreenshotDataPtr currnetScreenshotData = std::make_shared<ScreenshotData>();
    std::string pictureFormat = "jpg";
    bool inProcess = false;
    engine::Ref<engine::Button> screenshotButton;
    bool initFlag = false;
    // Worked out on first use and kept for the run (tests clear it with the folder they use).
    static inline std::string targetSaveFolderPath;
    static const std::vector<std::string> invalidCharList;
    Callback getScreenshotCallbackAction;

    // The scene's manager: the one known, else the first in the scene, else a new copy of
    // the template. Nothing (and an error line) when the template is missing.
    static MobileScreenshotManager* Instance();
    void Reset();  // editor: names the object after the class
    void Awake() override;
    void Init();

    // The screen at the end of this frame; the result arrives through `callback`.
    void GetScreenshot(engine::Button* evt, Callback callback);
    // The button form content binds: the asking button, no callback.
    void GetScreenshot(engine::Button* evt) { GetScreenshot(evt, Callback{}); }
    ScreenshotDataPtr GetScreenshot(engine::Camera* targetCamera, engine::Button* evt);
    ScreenshotDataPtr GetScreenshot(const std::vector<engine::Camera*>& targetCameraList, engine::Button* evt);
    engine::Routine RenderScreenToTexture(Callback callback);

    void LockScreenshotProcess(engine::Button* evt);
    void UnlockScreenshotProcess();
    std::shared_ptr<engine::Texture2D> DealScreenShot(const std::shared_ptr<engine::Texture2D>& source);
    static ScreenshotDataPtr TextureToFile(const std::shared_ptr<engine::Texture2D>& tex, const std::string& path);

    static std::string GetScreenshotFolder();
    static std::string GetFullFileName(const std::string& formatStr = "");
    static std::string FolderSeparatedStr(const std::string& path = "");
    static std::string RemoveInvlidFileNameChar(std::string filename);
    static std::vector<std::string> LoadScreenshotPaths();
    static engine::Vector2 GetFitScreenSize(engine::Vector2 initSize);

    // Gallery: Show(0) opens it on the newest picture; Hide is the close button.
    void Show(int index = 0);
    void Show() { Show(0); }
    void Hide();
    void ClearAllScreenshots();
    static bool CheckPreloadScreenshotFlag(const std::vector<MobileScreenshotElement*>& preloadList,
                                           const ScreenshotDataPtr& data);

private:
    void OnScreenshot(const ScreenshotDataPtr& data);
    bool PausesForPreview() const;
    void PauseForPreview();
    // Whether the folder in use is the persistent data folder itself (the fallback), where
    // other files of the game live too.
    static bool FolderIsPersistentRoot();
    static bool IsScreenshotFileName(const std::string& name);

    float scaleBeforeCapture_ = 1.0f;
    float scaleBeforeGallery_ = 1.0f;
    bool pausedForCapture_ = false;
};

}  // namespace game::MobileScreenshot
