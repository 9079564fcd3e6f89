#include "app/GameTypes.h"

#include "platform/anim/AnimTypes.h"
#include "platform/app/AppTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/input/InputTypes.h"
#include "platform/physics/CarController.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/runtime/RuntimeTypes.h"
#include "platform/spline/SplineTypes.h"
#include "platform/terrain/TerrainTypes.h"
#include "platform/tween/TweenTypes.h"
#include "platform/ui/UiTypes.h"
#include "platform/video/VideoTypes.h"
#include "levels/LevelTypes.h"
#include "promotion/PromotionTypes.h"
#include "services/RewardServicesTypes.h"
#include "services/ServicesTypes.h"
#include "shell/ShellTypes.h"
#include "tools/ToolsTypes.h"
#include "flow/back/BackTypes.h"
#include "shell/data/ShellDataTypes.h"
#include "shell/scenes/ShellSceneTypes.h"
#include "shell/screen/ScreenTypes.h"
#include "shell/screenshot/ScreenshotTypes.h"
#include "shell/sound/SoundSetting.h"
#include "shell/sound/SoundTypes.h"
#include "flow/splash/ShellSplashTypes.h"
#include "ui/GameUiTypes.h"
#include "ui/dialogs/DialogTypes.h"
#include "ui/menus/MenuTypes.h"
#include "ui/scenes/UiSceneTypes.h"
#include "ui/tabs/TabTypes.h"
#include "vehicles/VehiclesTypes.h"
#include "vehicles/garage/GarageTypes.h"
#include "vehicles/unlock/UnlockTypes.h"

namespace game {

namespace {
// Car engine sounds follow the sound switch and fall silent while time is frozen. Connected
// once for the whole run, like the registries it feeds.
void ConnectCarAudioToSoundSettings() {
    static engine::Connection connection = engine::CarController::audioSourceCreated().AddListener(
        [](engine::AudioSource* source) { SoundSetting::AdditionSoundAudio(source, true); });
}
}  // namespace

void RegisterGameTypes(engine::TypeRegistry& registry) {
    // Engine libraries first: game types name them as bases and field types.
    engine::RegisterRuntimeTypes(registry);
    engine::RegisterAppTypes(registry);
    engine::RegisterInputTypes(registry);
    engine::RegisterTweenTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterTerrainTypes(registry);
    engine::RegisterSplineTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterUiTypes(registry);
    engine::RegisterAudioTypes(registry);
    engine::RegisterVideoTypes(registry);
    engine::RegisterAnimTypes(registry);
    RegisterShellTypes(registry);
    RegisterShellDataTypes(registry);
    RegisterShellSceneTypes(registry);
    RegisterScreenTypes(registry);
    RegisterScreenshotTypes(registry);
    RegisterShellSplashTypes(registry);
    RegisterGameUiTypes(registry);
    RegisterGameDialogTypes(registry);
    RegisterUiSceneTypes(registry);
    RegisterVehiclesTypes(registry);
    RegisterPromotionTypes(registry);
    RegisterServicesTypes(registry);  // after promotion: the hub names its store and banner types
    RegisterUiTabTypes(registry);
    RegisterVehicleUnlockTypes(registry);  // after the services: the panel is an ad-hub receiver
    RegisterShellBackTypes(registry);      // after promotion: the exit dialog names its more-games kind
    RegisterRewardServicesTypes(registry);
    RegisterSoundTypes(registry);
    RegisterMenuTypes(registry);
    RegisterGarageTypes(registry);    // after services: the garage and its unlock panel receive the hub's rewards
    ConnectCarAudioToSoundSettings();
    RegisterLevelTypes(registry);     // the rule's fields name vehicle and service types
    RegisterToolsTypes(registry);     // last: the scene tools work on every kind above
}

}  // namespace game
