/*
 * Passes capture requests to the shared screenshot manager, each with the button that belongs to
 * that kind of capture. The capture methods differ only in the cameras they pass: none, one by
 * index, or the filled entries of the list. Without a manager no request is made.
 */
#include "dev/shell/MobileScreenshotDemo.h"

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/io/Clock.h"
#include "shell/screenshot/MobileScreenshotManager.h"

namespace game::MobileScreenshot {

void MobileScreenshotDemo::GetScreenshot() {
    if (auto* manager = MobileScreenshotManager::Instance()) manager->GetScreenshot(screenshotUIButton.get());
}

void MobileScreenshotDemo::GetScreenshotWithSingleCamera(int index) {
    // With three cameras, 0 to 2 pass, while -1 and 3 are logged and dropped.
    if (index < 0 || index >= static_cast<int>(cameraList.size())) {
        engine::Debug::LogError("MobileScreenshotDemo: no camera " + std::to_string(index), gameObject());
        return;
    }
    if (auto* manager = MobileScreenshotManager::Instance()) {
        manager->GetScreenshot(cameraList[static_cast<size_t>(index)].get(), screenshotSingleCameraButton.get());
    }
}

void MobileScreenshotDemo::GetScreenshotWithCameraList() {
    std::vector<engine::Camera*> cameras;
    for (auto& c : cameraList) {
        // Empty slots are left out, so the manager may get a shorter list, even an empty one.
        if (c) cameras.push_back(c.get());
    }
    if (auto* manager = MobileScreenshotManager::Instance()) manager->GetScreenshot(cameras, screenshotCameraListButton.get());
}

void MobileScreenshotDemo::ClearAllScreenshots() {
    if (auto* manager = MobileScreenshotManager::Instance()) manager->ClearAllScreenshots();
}

void MobileScreenshotDemo::Update() {
    if (timeText) {
        // One reading serves both parts, so seconds and milliseconds belong to the same instant; 7
        // milliseconds show as "007".
        const engine::DateTime now = engine::Clock::Now();
        timeText->text = now.ToString("HH:mm:ss") + "  " + engine::Format("{0:D3}", now.Millisecond());
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) engine::Application::Quit();
}

}  // namespace game::MobileScreenshot
