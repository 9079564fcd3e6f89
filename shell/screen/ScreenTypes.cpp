/*
 * Registers the screen components, tying the string names of their fields and methods to the
 * members. The strings repeat the members' spelling exactly, odd ones included, so a renamed
 * member needs its string considered too. Inputs and values worked out at run time are registered
 * side by side.
 */
#include "shell/screen/ScreenTypes.h"

#include "platform/core/TypeRegistry.h"
#include "shell/screen/SceneFaceCanvas.h"
#include "shell/screen/SceneUIItem.h"
#include "shell/screen/ScreenResolutionManager.h"
#include "shell/screen/ScreenSleepManager.h"
#include "shell/screen/SetScreen.h"
#include "shell/screen/ShowFPS.h"
#include "shell/screen/ShowTestInfo.h"

namespace game {

void RegisterScreenTypes(engine::TypeRegistry& registry) {
    // SetScreen::Set acts on the values 1 and 2; anything else only logs a line.
    registry.Enum<SetScreenType>("SetScreenType", {{"DontSet", 0},
                                                   {"SetMobileResolutionScale", 1},
                                                   {"SetDesignResolutionScale", 2}});
    // scaleWidth and scaleHeight serve as both input and result: left at zero they are worked out
    // from the designed size, while preset values are used directly. Set follows setType, whereas
    // the other two methods apply their mode whatever setType says.
    registry.Type<SetScreen>("SetScreen")
        .Base<engine::Behaviour>()
        .Field("setType", &SetScreen::setType)
        .Field("designedWidth", &SetScreen::designedWidth)
        .Field("designedHight", &SetScreen::designedHight)
        .Field("autoSet", &SetScreen::autoSet)
        .Field("scaleWidth", &SetScreen::scaleWidth)
        .Field("scaleHeight", &SetScreen::scaleHeight)
        .Method("Set", &SetScreen::Set)
        .Method("SetMobileResolutionScale", &SetScreen::SetMobileResolutionScale)
        .Method("SetDesignResolutionScale", &SetScreen::SetDesignResolutionScale);
    // No fields: its 800 x 480 layout size is fixed in the code.
    registry.Type<ScreenResolutionManager>("ScreenResolutionManager").Base<engine::Behaviour>();
    // The static _instance is not a field, since it is claimed at run time by the first manager to
    // start.
    registry.Type<ScreenSleepManager>("ScreenSleepManager")
        .Base<engine::Behaviour>()
        .Field("disableScreenSleepWhenFocuson", &ScreenSleepManager::disableScreenSleepWhenFocuson)
        .Field("enableScreenSlepWhenQuit", &ScreenSleepManager::enableScreenSlepWhenQuit)
        .Method("Reset", &ScreenSleepManager::Reset)
        .Method("SetScreenNeverSleep", &ScreenSleepManager::SetScreenNeverSleep)
        .Method("SetScreenSleepWithSystemSetting", &ScreenSleepManager::SetScreenSleepWithSystemSetting);
    // The inputs are target, TargetCanvas and TargetUILayer. Start looks up canver and layer from
    // those names, so values stored there are replaced, and it searches for rectTransfrom only
    // when that is empty. Update rewrites pointSave whenever it can place the marker.
    registry.Type<SceneUIItem>("SceneUIItem")
        .Base<engine::Behaviour>()
        .Field("target", &SceneUIItem::target)
        .Field("TargetCanvas", &SceneUIItem::TargetCanvas)
        .Field("TargetUILayer", &SceneUIItem::TargetUILayer)
        .Field("canver", &SceneUIItem::canver)
        .Field("layer", &SceneUIItem::layer)
        .Field("xscale", &SceneUIItem::xscale)
        .Field("yscale", &SceneUIItem::yscale)
        .Field("pointSave", &SceneUIItem::pointSave)
        .Field("rectTransfrom", &SceneUIItem::rectTransfrom);
    registry.Type<SceneFaceCanvas>("SceneFaceCanvas").Base<engine::Behaviour>();
    registry.Type<ShowFPS>("ShowFPS")
        .Base<engine::Behaviour>()
        .Field("updateInterval", &ShowFPS::updateInterval)
        .Field("lastInterval", &ShowFPS::lastInterval)
        .Field("frames", &ShowFPS::frames)
        .Field("currFPS", &ShowFPS::currFPS);
    registry.Type<ShowTestInfo>("ShowTestInfo")
        .Base<engine::Behaviour>()
        .Field("info", &ShowTestInfo::info)
        .Field("m_FpsAccumulator", &ShowTestInfo::m_FpsAccumulator)
        .Field("m_FpsNextPeriod", &ShowTestInfo::m_FpsNextPeriod)
        .Field("m_CurrentFps", &ShowTestInfo::m_CurrentFps);
}

}  // namespace game
