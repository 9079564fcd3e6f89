#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// The full-screen black fader around camera switches, boarding and scene changes. Each call
// makes a fader from the template "FadeCanvas" that fades in, answers its caller (or loads a
// scene) at full black, holds, fades out and removes itself. Every step runs on unscaled time,
// so a fade finishes while the game is paused. One fader at a time: a request made while one
// lives is dropped, answer and all.
class FadeEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Image> fader;
    engine::Ref<engine::GameObject> mobj;  // receiver of the answer; may be nothing
    std::string mfun;                      // method sent to mobj at full black
    float ftime = 0.0f;                    // seconds of each of the two fades
    float keeptime = 0.0f;                 // seconds held at full black
    std::string SceneName;                 // scene loaded at full black

    // The fader now alive; reads as nothing once it is destroyed.
    static engine::Ref<FadeEffect> single;
    // The scene that was active when the last scene-changing fade began.
    static std::string LastSceneName;

    static void DoFade(float ftime, engine::GameObject* messobj, const std::string& messfun, float keeptime);
    static void DoChangeScene(const std::string& sceneName, float ftime, float keeptime);
    static void BackLastScene(float ftime, float keeptime);

    // The fade-in of each kind; the rest follows from the tween's completion.
    void StartFade();
    void StartFadeChangeScene();

private:
    static FadeEffect* Create();
    void FadeIn(void (FadeEffect::*atBlack)());
    void AnswerAtBlack();
    void LoadAtBlack();
    void FadeOut();
    float FaderAlpha() const;
    void SetFaderAlpha(float alpha);
};

}  // namespace game
