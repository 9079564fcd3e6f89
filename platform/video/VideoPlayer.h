#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/video/VideoAudioOutputMode.h"

namespace engine {

class AudioSource;
class TypeRegistry;
class Texture2D;
class VideoDecoder;

// Plays a local video file into one RGBA texture that a RawImage can show. The file opens
// on the frame after Play (or after a new url while playing); each frame then decodes up to
// the frame that is due by unscaled time times `playbackSpeed`, so a video keeps playing while
// the game clock is frozen. Only "file://" urls of MP4 files with H.264 or MPEG-4 video play;
// anything else, a frame above the app's picture limit or a decoding fault raises
// `errorReceived` and leaves no texture. Audio tracks play on their target sources as state.
class VideoPlayer : public Behaviour {
public:
    bool playOnAwake = true;
    bool isLooping = false;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    // Tracks whose audio this player hands to targets; set in the scene, read by the game.
    int controlledAudioTrackCount = 1;
    std::vector<Ref<AudioSource>> targetAudioSources;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, std::string> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& url() const { return url_; }
    // A different url drops the open file; a player that was playing opens the new one on the
    // next frame.
    void set_url(std::string value);
    float playbackSpeed() const { return playbackSpeed_; }
    // Negative or not-a-number speeds count as 0 (paused in place).
    void set_playbackSpeed(float value);

    void Prepare();
    void Play();
    void Pause();
    // Closes the file and drops the texture.
    void Stop();

    bool isPrepared() const { return decoder_ != nullptr; }
    bool isPlaying() const { return isPrepared() && playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // The last frame shown, or null before the first one.
    std::shared_ptr<Texture2D> texture() const;
    int width() const;
    int height() const;
    double frameRate() const;
    // Index of the frame shown (-1 before the first one), and the frames of the file.
    int64_t frame() const { return frame_; }
    uint64_t frameCount() const;
    // Seconds of video played.
    double time() const { return clock_; }
    double length() const;
    // Audio tracks of the open file.
    int audioTrackCount() const;

    AudioSource* GetTargetAudioSource(int track) const;
    void SetTargetAudioSource(int track, AudioSource* source);
    bool GetDirectAudioMute(int track) const;
    void SetDirectAudioMute(int track, bool mute);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Content sets the url and the speed as fields.
    friend void RegisterVideoTypes(TypeRegistry& registry);

    void RequestOpen();
    bool OpenNow();
    void Close();
    void Report(const std::string& what);
    // Decodes up to the frame due at `clock_` and handles the clip's end.
    void ShowDueFrames();
    double EndTime() const;
    template <class F>
    void EachTargetSource(F&& apply);

    std::string url_;
    float playbackSpeed_ = 1.0f;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture2D> texture_;
    bool wantOpen_ = false;   // Prepare or Play asked for the file
    int openAfterFrame_ = 0;  // the frame of that request: the file opens on a later one
    bool playing_ = false;
    bool paused_ = false;
    bool pendingFrame_ = false;  // the decoder holds a frame not yet shown
    double clock_ = 0.0;
    int64_t frame_ = -1;
    std::vector<bool> directMute_;
};

}  // namespace engine
