#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// A sprite flip-book on a UI image. It keeps playing while the game is paused: its clock runs
// on unscaled time while the time scale is 0.
class UiAnimation : public engine::Behaviour {
public:
    // A frame callback; registered and removed by identity.
    using delegateMovieEvent = std::shared_ptr<const std::function<void()>>;

    struct CoroutineUtil {
        // Ends once the real time since start-up has advanced by `time` from its first step.
        static engine::Routine WaitForRealSeconds(float time);
    };

    std::string movieName;
    std::vector<std::shared_ptr<engine::Sprite>> lSprites;
    float fSep = 0.05f;
    bool aotoPlay = true;
    int loop = 1;
    int _loop = 1;
    bool doPlay = false;
    std::function<void()> finishAction;
    bool hideWhenStop = true;
    engine::Ref<engine::Image> shower;
    int curFrame = 0;
    float fDelta = 0.0f;
    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;

    void Awake() override;
    void Start() override;
    void Update() override;

    void StartPlay();
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    void PlayOnce() { PlayOnce(true); }
    void PlayOnce(bool autoDestory);
    void StopPlay();
    void Puase() { doPlay = false; }
    void Play(int iFrame);

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    float showerWidth() const;
    float showerHeight() const;

    void RegistMovieEvent(int frame, delegateMovieEvent delEvent);
    void UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    void SortSprite();
    void InvokeRealTime(std::string functionName, float delay);

private:
    void EnableShower();
    bool loggedEmpty_ = false;
    // A finish callback that starts the play again (a looping flip-book) would re-enter the
    // stop from inside it; the restart is kept for the next frame, after this play has ended.
    bool finishing_ = false;
    bool restartPending_ = false;
};

}  // namespace game
