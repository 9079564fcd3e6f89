#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/runtime/SceneLoadOperation.h"
#include "platform/ui/Image.h"
#include "flow/splash/SplashImage.h"

namespace game {

// The first scene's director. It plays the logos, wakes the ad hub and the more-games list,
// and loads the first real scene in the background with activation held until both the load
// and the logos are done. On every launch but the first the more-games list is offered before
// the switch; the very first launch may go to a scene of its own and never shows an advert.
class SplashScreen : public engine::Behaviour {
public:
    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1.0f;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    // The logo template (left inactive in the scene); every logo is a copy of it.
    engine::Ref<engine::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    std::shared_ptr<engine::SceneLoadOperation> async;
    bool hasFinishLogo = false;

    bool hasStartUpBefore() const;
    void set_hasStartUpBefore(bool value);

    void Load_Scene();
    // For scene data that wants to end the logo wait itself.
    void ChangeScene();
    void CheckShowAd(bool ignoreMoreGameList);
    static engine::GameObject* CopyObj(engine::GameObject* source, engine::Transform* parent);

    void Start() override;

private:
    void PlayLogos();
    engine::Routine LoadSceneRoutine();
    // The main load: build index 1, or the first-start-up scene on the very first launch.
    std::shared_ptr<engine::SceneLoadOperation> StartMainLoad();
    void AllowActivation();
};

}  // namespace game
