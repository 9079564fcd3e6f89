/*
 * Steps through a list of transforms, giving the current one scale 1 and the rest scale 0. Update
 * counts nextLeftTime down, and NextFrameState picks the next index and refills the timer.
 */
#include "ui/effects/FrameImageAnimation.h"

#include "platform/runtime/Time.h"

namespace game {

void FrameImageAnimation::Start() {
    if (frames.empty()) {
        set_enabled(false);
        return;
    }
    // Starting from -1 makes the first step land on frame 0.
    currentStateIndex = -1;
    NextFrameState();
}

void FrameImageAnimation::Update() {
    nextLeftTime -= ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (nextLeftTime <= 0.0f) NextFrameState();
}

void FrameImageAnimation::NextFrameState() {
    if (frames.empty()) return;
    SetFrameIndex((currentStateIndex + 1) % static_cast<int>(frames.size()));
    // The timer restarts in full, so overshoot is dropped: a 0.25 second hitch at an interval of
    // 0.1 still advances one frame.
    nextLeftTime = frameInterval;
}

void FrameImageAnimation::SetFrameIndex(int targetIndex) {
    currentStateIndex = targetIndex;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (!frames[i]) continue;
        const bool shown = static_cast<int>(i) == targetIndex;
        frames[i]->set_localScale(shown ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
    }
}

void FrameImageAnimation::GetFrames() {
    frames.clear();
    if (!framesParent) return;
    for (int i = 0; i < framesParent->childCount(); ++i) frames.emplace_back(framesParent->GetChild(i));
}

}  // namespace game
