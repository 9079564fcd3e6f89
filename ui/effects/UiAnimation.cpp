/*
 * Plays a list of sprites on the object's own image and runs callbacks tied to frame numbers.
 * Update gathers time and passes the next index to Play, which draws the frame, wraps around or
 * ends the run through StopPlay. StopPlay hides the image if asked and then runs the finish
 * callback. A StartPlay made inside that callback is held over for the next Update.
 */
#include "ui/effects/UiAnimation.h"

#include <algorithm>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/TimeManager.h"

namespace game {

namespace {
// An exception derived from std::exception is logged and goes no further, so the remaining frame
// callbacks still run and StopPlay gets to clear finishing_.
void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Callback Excute Error:") + e.what());
    }
}
}  // namespace

engine::Routine UiAnimation::CoroutineUtil::WaitForRealSeconds(float time) {
    const float start = engine::Time::realtimeSinceStartup();
    while (engine::Time::realtimeSinceStartup() < start + time) co_await engine::NextFrame();
}

void UiAnimation::Awake() {
    // The image found on this object replaces whatever was assigned to shower before.
    shower = gameObject()->GetComponent<engine::Image>();
    _loop = loop;
    if (movieName.empty()) movieName = "movieName";
}

void UiAnimation::Start() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::Update() {
    // This comes before the doPlay test because StopPlay has left doPlay false. The flag is
    // cleared first so that a finish callback run within StartPlay can set it again.
    if (restartPending_) {
        restartPending_ = false;
        StartPlay();
        return;
    }
    if (!doPlay) return;
    const float dt = TimeManager::scale() == 0.0f ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    fDelta += dt;
    // At most one frame is advanced per Update and the excess is dropped: with fSep at 0.05, a
    // step of 0.12 moves on by one frame.
    if (fDelta > fSep) {
        ++curFrame;
        fDelta = 0.0f;
        Play(curFrame);
    }
}

void UiAnimation::EnableShower() {
    if (shower) shower->set_enabled(true);
}

void UiAnimation::StartPlay() {
    if (finishing_) {
        restartPending_ = true;
        return;
    }
    doPlay = true;
    EnableShower();
    // Playback goes on from curFrame, so after Puase it resumes on the same frame, and that
    // frame's callbacks run again.
    Play(curFrame);
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    // Both settings stay in place after this run and also apply to later stops.
    hideWhenStop = !finishShow;
    finishAction = std::move(backAction);
    doPlay = true;
    curFrame = 0;
    EnableShower();
    Play(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    doPlay = true;
    loop = 1;
    EnableShower();
    curFrame = 0;
    Play(0);
    if (!autoDestory) return;
    engine::Ref<engine::GameObject> self(gameObject());
    // For 20 frames at an fSep of 0.05 the delay is 1 second, after which the whole game object is
    // destroyed. Neither Puase nor StopPlay cancels this call.
    engine::Tweens::DelayedCall(fSep * static_cast<float>(FrameCount()),
                                [self] {
                                    if (self) engine::Object::DestroyImmediate(self.get());
                                },
                                true)
        .SetLink(this);
}

void UiAnimation::StopPlay() {
    // Stopping and hiding come before the callback; done afterwards, they would undo a PlayOnce
    // started from within it.
    doPlay = false;
    if (hideWhenStop && shower) shower->set_enabled(false);
    if (!finishAction || finishing_) return;
    // A copy: the callback may hand over a new one (PlayOnce) while it runs.
    const std::function<void()> action = finishAction;
    finishing_ = true;
    RunGuarded(action);
    finishing_ = false;
}

void UiAnimation::Play(int iFrame) {
    if (lSprites.empty()) {
        // Nothing to show: say so once and leave the state alone.
        if (!loggedEmpty_) engine::Debug::LogError("UiAnimation " + movieName + " has no sprites", gameObject());
        loggedEmpty_ = true;
        return;
    }
    if (iFrame >= FrameCount()) {
        // _loop holds the restarts left: 1 or more is spent on going back to frame 0, while 0 is
        // refilled from loop and ends the run.
        if (_loop >= 1) {
            --_loop;
            iFrame = 0;
        } else {
            // This play has ended; whatever the finish callback started shows its own frames.
            _loop = loop;
            StopPlay();
            return;
        }
    }
    // For a frame within range, a stopped flip-book keeps its picture, which is why StartPlay and
    // PlayOnce set doPlay before calling Play.
    if (!doPlay) return;
    iFrame = std::max(iFrame, 0);
    if (shower) {
        shower->sprite = lSprites[static_cast<size_t>(iFrame)];
        shower->SetNativeSize();
    }
    // Stored before the callbacks run, so they see the frame now on screen.
    curFrame = iFrame;
    auto it = dMovieEvents.find(iFrame);
    if (it == dMovieEvents.end()) return;
    const std::vector<delegateMovieEvent> calls = it->second;  // a callback may unregister itself
    for (const auto& call : calls)
        if (call && *call) RunGuarded(*call);
}

// The image is resized to each sprite as it is drawn, so the width can change between frames; it
// is 0 without an image or a RectTransform.
float UiAnimation::showerWidth() const {
    if (!shower) return 0.0f;
    auto* rect = dynamic_cast<engine::RectTransform*>(shower->transform());
    return rect ? rect->rect().width : 0.0f;
}

float UiAnimation::showerHeight() const {
    if (!shower) return 0.0f;
    auto* rect = dynamic_cast<engine::RectTransform*>(shower->transform());
    return rect ? rect->rect().height : 0.0f;
}

void UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent delEvent) {
    dMovieEvents[frame].push_back(std::move(delEvent));
}

void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    auto it = dMovieEvents.find(frame);
    if (it == dMovieEvents.end()) return;
    auto& list = it->second;
    // The pointers are compared, not the functions, so the caller must keep the one it registered.
    // If it was registered twice, one entry stays.
    auto pos = std::find(list.begin(), list.end(), delEvent);
    if (pos != list.end()) list.erase(pos);
}

void UiAnimation::SortSprite() {
    // Names compare as plain text, so "f10" sorts before "f2" unless numbers are zero-padded; null
    // sprites count as an empty name and come first.
    std::sort(lSprites.begin(), lSprites.end(), [](const auto& a, const auto& b) {
        return (a ? a->name() : std::string()) < (b ? b->name() : std::string());
    });
}

void UiAnimation::InvokeRealTime(std::string functionName, float delay) {
    // The lambda captures nothing because it is gone once this statement ends, while its
    // parameters are copied into the coroutine and live on across the waits.
    StartCoroutine([](UiAnimation* self, std::string name, float wait) -> engine::Routine {
        float elapsed = 0.0f;
        while (elapsed < wait) {
            elapsed += engine::Time::unscaledDeltaTime();
            co_await engine::NextFrame();
        }
        self->gameObject()->SendMessage(name, {}, true);
    }(this, std::move(functionName), delay));
}

}  // namespace game
