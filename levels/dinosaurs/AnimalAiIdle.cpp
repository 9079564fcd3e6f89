#include "levels/dinosaurs/AnimalAiIdle.h"

#include "platform/core/Random.h"

namespace game {

void AnimalAiIdle::Start() {
    if (audio) {
        audio->loop = false;
        audio->playOnAwake = false;
    }
    if (!aniObj) return;
    aniObj->wrapMode = engine::WrapMode::Once;
    // The clips are picked by name, so the animation must know each of them.
    for (const auto& clip : clips)
        if (clip && !(*aniObj)[clip->name()]) aniObj->AddClip(clip, clip->name());
}

void AnimalAiIdle::Update() {
    if (!aniObj || aniObj->isPlaying() || clips.empty()) return;
    const auto& clip = clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    if (clip) aniObj->CrossFade(clip->name());
    if (engine::Random::Range(1, 30) == 2 && audio && !audio->isPlaying()) audio->Play();
}

}  // namespace game
