/*
 * Runs the splash from start-up to the switch into the first real scene. Start sets two tracks
 * going side by side: PlayLogos builds the tweens, and a delayed call starts the loading
 * coroutine. They meet through hasFinishLogo, which the logo sequence sets on completion and the
 * coroutine polls, while async holds the loaded scene back. After that the coroutine offers the
 * more-games list, lets an interstitial stand in for it, or switches directly, and each route
 * releases the scene through AllowActivation.
 */
#include "flow/splash/SplashScreen.h"

#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/SceneManager.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tweens.h"
#include "promotion/PromotMoreGamesList.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"
#include "shell/TimeManager.h"

namespace game {

// Only a stored 1 counts as started before. A missing key gives 0, so a fresh install reads as the
// first launch.
bool SplashScreen::hasStartUpBefore() const { return engine::Prefs::GetInt(prefsKey_hasStartUpBefore, 0) == 1; }

void SplashScreen::set_hasStartUpBefore(bool value) { engine::Prefs::SetInt(prefsKey_hasStartUpBefore, value ? 1 : 0); }

void SplashScreen::Start() {
    if (PromotMoreGamesList* list = PromotMoreGamesList::Instance()) list->InitWithCheckTimeout();
    // A player's very first minutes are not interrupted by other games.
    if (!hasStartUpBefore()) showPromotMoreGameList = false;
    SDKManager::Instance();
    TimeManager::set_scale(1.0f);
    PlayLogos();
    // With no logo or just one the load begins after 1 second, with two or more after 0.1. The
    // method is found by its text, so this string has to change together with the name Load_Scene.
    Invoke("Load_Scene", splashAnims.size() < 2 ? 1.0f : 0.1f);
}

// Queues one fade-in, hold and fade-out per logo. With three logos at the default half seconds,
// the first two take 1.5 seconds each and the last 1.0 without its fade-out, so hasFinishLogo
// turns true after 4.0 seconds.
void SplashScreen::PlayLogos() {
    hasFinishLogo = false;
    engine::Sequence logos = engine::Sequence::Create();
    engine::Sequence scales = engine::Sequence::Create();
    // The completion callback holds a bare this, so both sequences are tied to the life of this
    // component.
    logos.SetLink(this);
    scales.SetLink(this);
    engine::GameObject* source = splashImage ? splashImage->gameObject() : nullptr;
    if (!source && !splashAnims.empty())
        engine::Debug::LogError("SplashScreen: no splash image to copy; the logos are skipped", gameObject());
    for (size_t i = 0; source && i < splashAnims.size(); ++i) {
        const SplashImage& anim = splashAnims[i];
        engine::GameObject* copy = CopyObj(source, source->transform()->parent());
        engine::Image* image = copy ? copy->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->sprite = anim.splashSprite;
        image->color = anim.initColor;
        // The image pointer is captured by value, because the tween calls these lambdas long after
        // this pass of the loop has ended.
        auto colourTo = [image](engine::Color end, float duration) {
            return engine::Tweens::To([image] { return image->color; }, [image](engine::Color c) { image->color = c; },
                                      end, duration)
                .SetTarget(image);
        };
        engine::Sequence one = engine::Sequence::Create();
        one.Append(colourTo(anim.showColor, anim.showDuration));
        one.AppendInterval(anim.keepDuration);
        // The last logo stays up until the next scene replaces it.
        if (anim.hideDuration > 0.0f && i + 1 < splashAnims.size())
            one.Append(colourTo(anim.hideColor, anim.hideDuration));
        if (anim.useScale) {
            engine::Transform* t = copy->transform();
            // The growth is relative to the copy's own scale: a template at 2.0 ends at 2.2.
            scales.Append(engine::TransformTween::Scale(t, t->localScale() * 1.1f,
                                                        anim.showDuration + anim.keepDuration + anim.hideDuration));
        }
        logos.Append(one);
    }
    logos.OnComplete([this] { hasFinishLogo = true; });
}

// The template is inactive, so the copy has to be switched on. Local scale and position are set
// again from the source so that the copy sits exactly where the template does. Gives null if there
// is no source or the copy fails.
engine::GameObject* SplashScreen::CopyObj(engine::GameObject* source, engine::Transform* parent) {
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Instantiate(source, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    copy->transform()->set_localScale(source->transform()->localScale());
    copy->transform()->set_localPosition(source->transform()->localPosition());
    return copy;
}

void SplashScreen::Load_Scene() { StartCoroutine(LoadSceneRoutine()); }

// Opens just the logo gate; LoadSceneRoutine still waits for the load to reach 0.9.
void SplashScreen::ChangeScene() { hasFinishLogo = true; }

// Releases the scene first, so the switch does not depend on an advert being enabled or shown.
void SplashScreen::CheckShowAd(bool ignoreMoreGameList) {
    AllowActivation();
    if (showSplashLoadingAd) SDKManager::ShowInterstitialAdByCheckAllAdTypes(ignoreMoreGameList, menuAnalyticsName, true);
}

void SplashScreen::AllowActivation() {
    if (async) async->set_allowSceneActivation(true);
}

// Reads the launch flag, so it has to run before LoadSceneRoutine sets that flag.
std::shared_ptr<engine::SceneLoadOperation> SplashScreen::StartMainLoad() {
    if (firstStartUpScene.empty() || hasStartUpBefore()) return engine::SceneManager::LoadSceneAsync(1);
    auto load = engine::SceneManager::LoadSceneAsync(firstStartUpScene);
    if (!load) {
        // A misnamed first scene must not strand a new player on the splash.
        engine::Debug::LogError("SplashScreen: cannot load the first start-up scene \"" + firstStartUpScene +
                                    "\"; loading the menu instead",
                                gameObject());
        return engine::SceneManager::LoadSceneAsync(1);
    }
    // With the advert turned off here, the later CheckShowAd only releases the scene.
    if (showSplashLoadingAd) {
        showSplashLoadingAd = false;
        engine::Debug::Log("diable showSplashLoadingAd while directly enter " + firstStartUpScene);
    }
    return load;
}

engine::Routine SplashScreen::LoadSceneRoutine() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
    if (!preloadScene.empty()) {
        if (auto preload = engine::SceneManager::LoadSceneAsync(preloadScene, engine::LoadSceneMode::Additive)) {
            while (preload->progress() < 0.8f) co_await engine::WaitForSeconds(1.0f);
            co_await engine::WaitForSeconds(additionPreloadSceneDelay);
        }
    }
    async = StartMainLoad();
    set_hasStartUpBefore(true);
    if (!async) {
        engine::Debug::LogError("SplashScreen: the first scene cannot be loaded", gameObject());
        co_return;
    }
    // The load is awaited to 0.9 and not to 1, because it cannot finish while activation is held.
    async->set_allowSceneActivation(false);
    while (async->progress() < 0.9f) co_await engine::WaitForEndOfFrame();
    while (!hasFinishLogo) co_await engine::WaitForEndOfFrame();

    PromotMoreGamesList* list = showPromotMoreGameList ? PromotMoreGamesList::Instance() : nullptr;
    if (list) {
        // The list may answer after this component is gone, so the callbacks keep a reference they
        // can test instead of this.
        engine::Ref<SplashScreen> self(this);
        list->ShowAndCheckAfterTimeout(
            [self] {
                if (!self) return;
                self->AllowActivation();
                AnalyticsEvent::LogEventCount(self->menuAnalyticsName + " house-ad page popup times {0}");
            },
            [self] {
                // The list never showed: an interstitial may stand in, but not the list's own page.
                if (self) self->CheckShowAd(true);
            });
        co_return;
    }
    if (showPromotMoreGameList) {
        CheckShowAd(true);  // no list to offer; go on as if it had failed to show
        co_return;
    }
    AllowActivation();
    // Gives the switch a frame to begin before an advert is asked for. CheckShowAd releases the
    // scene a second time, which changes nothing.
    co_await engine::WaitForEndOfFrame();
    CheckShowAd(false);
}

}  // namespace game
