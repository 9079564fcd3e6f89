/*
 * Enters three components in the type registry under string names, with their base and the members
 * that can be reached by name. The strings are separate from the C++ identifiers, so renaming a
 * member does not change its registered name.
 */
#include "dev/shell/DevShellTypes.h"

#include "dev/shell/Ball.h"
#include "dev/shell/MobileScreenshotDemo.h"
#include "dev/shell/ShowCarCameraInfo.h"
#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterDevShellTypes(engine::TypeRegistry& registry) {
    // Only the base is given, as Ball declares no members.
    registry.Type<Ball>("Ball").Base<engine::Behaviour>();
    registry.Type<ShowCarCameraInfo>("ShowCarCameraInfo")
        .Base<engine::Behaviour>()
        .Field("targetPosition", &ShowCarCameraInfo::targetPosition)
        .Method("ReadTargetCamera", &ShowCarCameraInfo::ReadTargetCamera);
    using D = MobileScreenshot::MobileScreenshotDemo;
    // The registered name carries the "MobileScreenshot." prefix, unlike the two above, so a
    // lookup has to include it.
    registry.Type<D>("MobileScreenshot.MobileScreenshotDemo")
        .Base<engine::Behaviour>()
        .Field("screenshotSingleCameraButton", &D::screenshotSingleCameraButton)
        .Field("screenshotCameraListButton", &D::screenshotCameraListButton)
        .Field("screenshotUIButton", &D::screenshotUIButton)
        .Field("cameraList", &D::cameraList)
        .Field("timeText", &D::timeText)
        .Method("GetScreenshot", &D::GetScreenshot)
        .Method("GetScreenshotWithSingleCamera", &D::GetScreenshotWithSingleCamera)
        .Method("GetScreenshotWithCameraList", &D::GetScreenshotWithCameraList)
        .Method("ClearAllScreenshots", &D::ClearAllScreenshots);
}

}  // namespace game
