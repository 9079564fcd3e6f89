/*
 * Hands audio sources over to the music or the sound list of SoundSetting, as isMusicList chooses;
 * muteInTimeFreeze goes along only for sounds. The sources in items are handed over once, at
 * Start. With autoDetectSelfChild on, Update also looks among the direct children for new ones and
 * hands over the audio source found on each.
 */
#include "shell/sound/SoundSetting_AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "shell/sound/SoundSetting.h"

namespace game {

void SoundSetting_AudioSource::Start() { AddToTargetList(items); }

void SoundSetting_AudioSource::Update() { DetectSelfChildAudioSource(); }

void SoundSetting_AudioSource::AddToTargetList(const std::vector<engine::Ref<engine::AudioSource>>& audios) {
    if (isMusicList)
        SoundSetting::AdditionMusicAudio(audios);
    else
        SoundSetting::AdditionSoundAudio(audios, muteInTimeFreeze);
}

void SoundSetting_AudioSource::AddToTargetList(engine::AudioSource* audio) {
    if (isMusicList)
        SoundSetting::AdditionMusicAudio(audio);
    else
        SoundSetting::AdditionSoundAudio(audio, muteInTimeFreeze);
}

void SoundSetting_AudioSource::DetectSelfChildAudioSource() {
    if (!autoDetectSelfChild) return;
    engine::Transform* own = transform();
    // Equal counts are taken to mean no new child, which spares the search below on most frames.
    // With 3 children recorded and 4 present, the loop runs and adds only the unseen one.
    if (static_cast<int>(childTransforms.size()) == own->childCount()) return;
    for (int i = 0; i < own->childCount(); ++i) {
        engine::Transform* child = own->GetChild(i);
        const bool seen = std::any_of(childTransforms.begin(), childTransforms.end(),
                                      [child](const auto& r) { return r.get() == child; });
        if (seen) continue;
        // Recorded even if it carries no audio source, so the counts can match again. A source put
        // on the child after this point is therefore not picked up here.
        childTransforms.emplace_back(child);
        if (auto* source = child->gameObject()->GetComponent<engine::AudioSource>()) AddToTargetList(source);
    }
}

}  // namespace game
