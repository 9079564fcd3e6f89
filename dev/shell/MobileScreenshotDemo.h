#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game::MobileScreenshot {

// The sample capture panel: the screen, one camera or a list of cameras, and clearing the
// pictures; it shows the time to the millisecond so pictures can be told apart, and quits
// when Escape is released.
class MobileScreenshotDemo : public engine::Behaviour {
public:
    engine::Ref<engine::Button> screenshotSingleCameraButton;
    engine::Ref<engine::Button> screenshotCameraListButton;
    engine::Ref<engine::Button> screenshotUIButton;
    std::vector<engine::Ref<engine::Camera>> cameraList;
    engine::Ref<engine::Text> timeText;

    void GetScreenshot();
    void GetScreenshotWithSingleCamera(int index);
    void GetScreenshotWithCameraList();
    void ClearAllScreenshots();
    void Update() override;
};

}  // namespace game::MobileScreenshot
