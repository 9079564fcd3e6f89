/*
 * Runs a fade as a chain of two tweens. A static call creates the fader, fills its fields and
 * starts FadeIn; its completion runs AnswerAtBlack or LoadAtBlack, and both go on to FadeOut,
 * which destroys the object. That destruction is also what frees single for the next request, as
 * no code here clears it.
 */
#include "ui/dialogs/FadeEffect.h"

#include "platform/core/Debug.h"
#include "platform/core/SceneGraph.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace game {

engine::Ref<FadeEffect> FadeEffect::single;
std::string FadeEffect::LastSceneName;

FadeEffect* FadeEffect::Create() {
    auto* original = engine::Resources::Load<engine::ObjectTemplate>("FadeCanvas");
    if (!original) return nullptr;  // Resources has said what is missing
    engine::GameObject* go = engine::Instantiate(original);
    if (!go) return nullptr;
    auto* fade = go->GetComponent<FadeEffect>();
    if (!fade) {
        engine::Debug::LogError("FadeCanvas has no FadeEffect on its root", go);
        engine::Object::Destroy(go);
        return nullptr;
    }
    single = fade;
    return fade;
}

void FadeEffect::DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun, float keeptime) {
    if (single) return;
    FadeEffect* fade = Create();
    if (!fade) return;
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    fade->mobj = messobj;
    fade->mfun = messfun;
    fade->StartFade();
}

void FadeEffect::DoChangeScene(const std::string& sceneName, float ftime, float keeptime) {
    if (single) return;
    FadeEffect* fade = Create();
    if (!fade) return;
    // Keeps the fader alive through LoadScene, so the same object can fade out over the new scene.
    engine::SceneGraph::Current().DontDestroyOnLoad(fade->gameObject());
    fade->ftime = ftime;
    fade->keeptime = keeptime;
    // Copied before LastSceneName is overwritten: BackLastScene passes LastSceneName itself by
    // reference, so the other order would load the scene being left.
    fade->SceneName = sceneName;
    LastSceneName = engine::SceneManager::GetActiveScene().name();
    fade->StartFadeChangeScene();
}

void FadeEffect::BackLastScene(float ftime, float keeptime) {
    // Before any scene-changing fade there is no scene to go back to.
    if (LastSceneName.empty()) {
        engine::Debug::LogError("BackLastScene: no scene has been left through a fade yet");
        return;
    }
    // Going back records the current scene in turn, so repeated calls, each made after the last
    // fade has ended, alternate between two scenes.
    DoChangeScene(LastSceneName, ftime, keeptime);
}

void FadeEffect::StartFade() { FadeIn(&FadeEffect::AnswerAtBlack); }

void FadeEffect::StartFadeChangeScene() { FadeIn(&FadeEffect::LoadAtBlack); }

// Without a fader Image the alpha reads 0 and SetFaderAlpha does nothing, while the tweens still
// time the steps.
float FadeEffect::FaderAlpha() const { return fader ? fader->color.a : 0.0f; }

void FadeEffect::SetFaderAlpha(float alpha) {
    if (fader) fader->color.a = alpha;
}

void FadeEffect::FadeIn(void (FadeEffect::*atBlack)()) {
    if (fader) fader->color = engine::Color(0, 0, 0, 0);
    // SetLink ties the tween to this object, whose pointer the lambdas hold.
    engine::Tweens::To([this] { return FaderAlpha(); }, [this](float a) { SetFaderAlpha(a); }, 1.0f, ftime)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(this)
        .OnComplete([this, atBlack] { (this->*atBlack)(); });
}

void FadeEffect::AnswerAtBlack() {
    if (mobj) mobj->SendMessage(mfun, {}, true);
    FadeOut();
}

void FadeEffect::LoadAtBlack() {
    engine::SceneManager::LoadScene(SceneName);
    FadeOut();
}

void FadeEffect::FadeOut() {
    // The hold at black is this tween's delay: with ftime 0.5 and keeptime 1, the fader is
    // destroyed about 2 seconds after the fade-in starts.
    engine::Tweens::To([this] { return FaderAlpha(); }, [this](float a) { SetFaderAlpha(a); }, 0.0f, ftime)
        .SetDelay(keeptime)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetLink(this)
        .OnComplete([this] { engine::Object::Destroy(gameObject()); });
}

}  // namespace game
