/*
 * Enters the splash screen component and its image record in the type registry, tying string names
 * to their members. It only describes the types; no splash is started here. The member addresses
 * are taken in a free function, so the members must be accessible from outside their types.
 */
#include "flow/splash/ShellSplashTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "flow/splash/SplashImage.h"
#include "flow/splash/SplashScreen.h"

namespace game {

void RegisterShellSplashTypes(engine::TypeRegistry& registry) {
    // Entered as a Record with no base, while SplashScreen is a Type based on Behaviour.
    registry.Record<SplashImage>("SplashImage")
        .Field("splashSprite", &SplashImage::splashSprite)
        .Field("initColor", &SplashImage::initColor)
        .Field("showColor", &SplashImage::showColor)
        .Field("showDuration", &SplashImage::showDuration)
        .Field("keepDuration", &SplashImage::keepDuration)
        .Field("hideDuration", &SplashImage::hideDuration)
        .Field("hideColor", &SplashImage::hideColor)
        .Field("useScale", &SplashImage::useScale);

    // The ChangeScene entry is SplashScreen's own method, not the ChangeScene class that the back
    // button uses to leave a scene.
    registry.Type<SplashScreen>("SplashScreen")
        .Base<engine::Behaviour>()
        .Field("menuAnalyticsName", &SplashScreen::menuAnalyticsName)
        .Field("showPromotMoreGameList", &SplashScreen::showPromotMoreGameList)
        .Field("showSplashLoadingAd", &SplashScreen::showSplashLoadingAd)
        .Field("additionPreloadSceneDelay", &SplashScreen::additionPreloadSceneDelay)
        .Field("preloadScene", &SplashScreen::preloadScene)
        .Field("firstStartUpScene", &SplashScreen::firstStartUpScene)
        .Field("prefsKey_hasStartUpBefore", &SplashScreen::prefsKey_hasStartUpBefore)
        .Field("splashImage", &SplashScreen::splashImage)
        .Field("splashAnims", &SplashScreen::splashAnims)
        .Field("hasFinishLogo", &SplashScreen::hasFinishLogo)
        .Method("Load_Scene", &SplashScreen::Load_Scene)
        .Method("ChangeScene", &SplashScreen::ChangeScene)
        .Method("CheckShowAd", &SplashScreen::CheckShowAd);
}

}  // namespace game
