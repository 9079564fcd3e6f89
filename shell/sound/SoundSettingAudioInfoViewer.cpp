/*
 * Copies the state of one audio source into plain fields each frame and passes button calls on to
 * that source. Without a source nothing is called and the fields keep their last values.
 */
#include "shell/sound/SoundSettingAudioInfoViewer.h"

#include "platform/audio/AudioSource.h"

namespace game {

void SoundSettingAudioInfoViewer::Update() {
    if (!targetAudio) return;
    nowPlaying = targetAudio->isPlaying();
    nowTime = targetAudio->time();
    if (targetAudio->clip) {
        length = targetAudio->clip->length();
        // Three seconds into a 12-second clip gives 0.25; a clip of zero length gives 0 instead of
        // dividing by zero.
        process = length > 0.0f ? nowTime / length : 0.0f;
    } else {
        // Negative, so a source without a clip can be told from one whose clip has length 0.
        length = -1.0f;
        process = 0.0f;
    }
}

void SoundSettingAudioInfoViewer::Play() {
    if (targetAudio) targetAudio->Play();
}
void SoundSettingAudioInfoViewer::Pause() {
    if (targetAudio) targetAudio->Pause();
}
void SoundSettingAudioInfoViewer::UnPause() {
    if (targetAudio) targetAudio->UnPause();
}
void SoundSettingAudioInfoViewer::Stop() {
    if (targetAudio) targetAudio->Stop();
}
void SoundSettingAudioInfoViewer::SetTime() {
    if (targetAudio) targetAudio->set_time(targetSartTime);
}
void SoundSettingAudioInfoViewer::PlayBySetStart() {
    // The position is set first, so playback is asked for with the start time already in place.
    SetTime();
    Play();
}

}  // namespace game
