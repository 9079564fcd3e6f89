/*
 * A path given to SetVideoFilePath leads to PlayVideo, which refreshes the picture and the state
 * objects, then stops the player or starts it on a new file. preVideoFilePath remembers the last
 * path handled, so repeating a path does not restart the video. Mute is kept in a field and also
 * written to the audio source of each track.
 */
#include "promotion/video/PromotVideoPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "promotion/PromotDebug.h"

namespace game::PromotSystem {
namespace {

// The mute state lives on audio sources; other output modes cannot be reached from here.
bool CheckAudioOutput(engine::VideoPlayer* videoCtrl) {
    if (!videoCtrl) {
        PromotDebug::LogError("PromotVideoPlayer: Null videoCtrl, no video player to mute");
        return false;
    }
    const auto mode = videoCtrl->audioOutputMode;
    if (mode != engine::VideoAudioOutputMode::None && mode != engine::VideoAudioOutputMode::AudioSource) {
        PromotDebug::LogError(videoCtrl->name() + " -> Error videoCtrl audioOutputMode, it must be None or AudioSource : " +
                                  std::to_string(static_cast<int>(mode)),
                              videoCtrl->gameObject());
        return false;
    }
    return true;
}

}  // namespace

void PromotVideoPlayer::set_mute(bool value) {
    if (_mute != value) _mute = value;
    // Written to the sources even when the field is unchanged, so a source that has drifted from
    // it is brought back in line.
    SetMute(videoCtrl.get(), value);
}

bool PromotVideoPlayer::isPlaying() const { return videoCtrl && videoCtrl->isPlaying(); }

void PromotVideoPlayer::SetVideoFilePath(std::string path) {
    videoFilePath = std::move(path);
    PlayVideo();
}

void PromotVideoPlayer::PlayVideo() {
    FreshState();
    if (videoFilePath.empty()) {
        // Recording the empty path lets the same file start again after a clear: with "a", then
        // empty, then "a", the last call differs from the remembered path and plays.
        preVideoFilePath = videoFilePath;
        if (videoCtrl) videoCtrl->Stop();
        SetTexture(empty_VideoTexture);
        return;
    }
    // The refresh above has already run, so calling again with the same path updates the picture
    // without restarting playback.
    if (videoFilePath == preVideoFilePath) return;
    if (loadFaceAnimation) loadFaceAnimation->StartTween();
    // Covers the previous video's picture; a later FreshState shows the new one once the player
    // reports that it is playing.
    SetTexture(empty_VideoTexture);
    if (videoCtrl) {
        videoCtrl->set_url("file://" + videoFilePath);
        videoCtrl->Play();
    }
    preVideoFilePath = videoFilePath;
}

void PromotVideoPlayer::FreshState() {
    if (!IsAlive(empty_VideoTexture)) empty_VideoTexture = engine::Texture2D::blackTexture();
    const bool available = !videoFilePath.empty();
    // The player's texture is used only while it plays and a path is set; otherwise the blank
    // texture is shown. The state objects depend on the path alone.
    std::shared_ptr<engine::Texture> frame = available && isPlaying() ? videoCtrl->texture() : nullptr;
    SetTexture(frame ? frame : empty_VideoTexture);
    SetTargetState(available);
}

void PromotVideoPlayer::SetTexture(const std::shared_ptr<engine::Texture>& texture) {
    if (videoRawImage && videoRawImage->texture != texture) videoRawImage->texture = texture;
}

void PromotVideoPlayer::SetTargetState(bool availableState) {
    for (const auto& state : playerState)
        if (state) state->SetTargetState(availableState);
}

void PromotVideoPlayer::SetMute(engine::VideoPlayer* videoCtrl, bool flag) {
    if (!CheckAudioOutput(videoCtrl)) return;
    for (int track = 0; track < videoCtrl->controlledAudioTrackCount; ++track) {
        engine::AudioSource* source = videoCtrl->GetTargetAudioSource(track);
        if (source && source->mute != flag) source->mute = flag;
    }
}

bool PromotVideoPlayer::GetMute(engine::VideoPlayer* videoCtrl) {
    if (!CheckAudioOutput(videoCtrl)) return false;
    // The first track that has a source answers for all, which fits SetMute writing the same flag
    // to each. False is also the answer when no source can be reached.
    for (int track = 0; track < videoCtrl->controlledAudioTrackCount; ++track)
        if (engine::AudioSource* source = videoCtrl->GetTargetAudioSource(track)) return source->mute;
    return false;
}

// Brings the audio sources in line with the stored mute value at start-up.
void PromotVideoPlayer::Awake() { SetMute(videoCtrl.get(), mute()); }

void PromotVideoPlayer::OnEnable() {
    if (videoCtrl && !videoCtrl->playOnAwake) videoCtrl->playOnAwake = true;
    // Matches the picture and state objects to the current path without starting a new file.
    FreshState();
}

}  // namespace game::PromotSystem
