/*
 * Plays a local video by opening a decoder, advancing a clock and copying the due picture into one
 * texture. Play, Prepare and set_url only leave a request; a later Update carries it out through
 * OpenNow, and further Updates move `clock_` and call ShowDueFrames. A non-null `decoder_` is what
 * "prepared" means, and the size and length getters return 0 without it. Event handlers run in the
 * middle of these steps and may call Stop, so the code looks at `decoder_` again after invoking
 * them.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/io/ImageCodec.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Time.h"
#include "platform/video/VideoDecoder.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
// Audio tracks a player can address; a larger index is a content mistake.
constexpr int kMaxAudioTracks = 64;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::set_url(std::string value) {
    if (value == url_) return;
    url_ = std::move(value);
    // Close leaves `playing_`, `paused_` and `wantOpen_` alone, so a paused player also opens the
    // new url and stays paused on its first frame.
    const bool resume = playing_ || wantOpen_;
    Close();
    if (resume) RequestOpen();
}

// Infinity becomes 0 as well, which keeps `clock_` finite. At speed 0 the clock stands still while
// the file stays open.
void VideoPlayer::set_playbackSpeed(float value) { playbackSpeed_ = std::isfinite(value) && value > 0.0f ? value : 0.0f; }

void VideoPlayer::RequestOpen() {
    wantOpen_ = true;
    // A request in frame 10 opens the file in the Update of frame 11. Asking again before that
    // Update moves the wait on by the newer frame number.
    openAfterFrame_ = Time::frameCount();
}

void VideoPlayer::Prepare() {
    if (!decoder_) RequestOpen();
}

void VideoPlayer::Play() {
    playing_ = true;
    paused_ = false;
    if (!decoder_) {
        RequestOpen();
        return;
    }
    // Paused sources continue where they were; the others start playing.
    EachTargetSource([](AudioSource& s) { s.isPaused() ? s.UnPause() : s.Play(); });
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    paused_ = true;
    EachTargetSource([](AudioSource& s) { s.Pause(); });
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    // Also cancels an open that was requested but not yet carried out.
    wantOpen_ = false;
    Close();
}

std::shared_ptr<Texture2D> VideoPlayer::texture() const { return texture_; }
int VideoPlayer::width() const { return decoder_ ? decoder_->width() : 0; }
int VideoPlayer::height() const { return decoder_ ? decoder_->height() : 0; }
double VideoPlayer::frameRate() const { return decoder_ ? decoder_->frameRate() : 0.0; }
uint64_t VideoPlayer::frameCount() const { return decoder_ ? static_cast<uint64_t>(decoder_->frameCount()) : 0; }
double VideoPlayer::length() const { return decoder_ ? decoder_->length() : 0.0; }
int VideoPlayer::audioTrackCount() const { return decoder_ ? decoder_->audioTrackCount() : 0; }

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || track >= static_cast<int>(targetAudioSources.size())) return nullptr;
    return targetAudioSources[static_cast<size_t>(track)].get();
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    if (track < 0 || track >= kMaxAudioTracks) {
        Debug::LogError("VideoPlayer.SetTargetAudioSource: there is no audio track " + std::to_string(track), this);
        return;
    }
    // Setting track 2 on an empty list makes three entries; 0 and 1 stay null, and
    // EachTargetSource skips them.
    if (track >= static_cast<int>(targetAudioSources.size())) targetAudioSources.resize(static_cast<size_t>(track) + 1);
    targetAudioSources[static_cast<size_t>(track)] = source;
}

bool VideoPlayer::GetDirectAudioMute(int track) const {
    // A track that was never set reads as not muted, and so does an index out of range.
    return track >= 0 && track < static_cast<int>(directMute_.size()) && directMute_[static_cast<size_t>(track)];
}

void VideoPlayer::SetDirectAudioMute(int track, bool mute) {
    if (track < 0 || track >= kMaxAudioTracks) {
        Debug::LogError("VideoPlayer.SetDirectAudioMute: there is no audio track " + std::to_string(track), this);
        return;
    }
    if (track >= static_cast<int>(directMute_.size())) directMute_.resize(static_cast<size_t>(track) + 1, false);
    directMute_[static_cast<size_t>(track)] = mute;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && !url_.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
    if (wantOpen_ && !decoder_) {
        // A request made during this frame waits for the next one, wherever in the frame it came.
        if (Time::frameCount() <= openAfterFrame_) return;
        // Cleared before OpenNow, so that a new request from an event handler inside it is not
        // wiped out.
        wantOpen_ = false;
        if (!OpenNow()) {
            // With both flags down, a file that failed to open is not tried again on every frame.
            playing_ = false;
            return;
        }
        if (playing_) EachTargetSource([](AudioSource& s) { s.Play(); });
        // The opening frame adds no time: the first picture shows at clock 0, and the clock starts
        // moving on the next Update.
        return;
    }
    if (!isPlaying()) return;
    clock_ += static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed_;
    ShowDueFrames();
}

bool VideoPlayer::OpenNow() {
    if (url_.compare(0, kFileScheme.size(), kFileScheme) != 0) {
        Report("is not a local file; only \"file://\" urls are played");
        return false;
    }
    std::string error;
    decoder_ = VideoDecoder::Open(url_.substr(kFileScheme.size()), ImageCodec::MaxPixels(), error);
    if (!decoder_) {
        Report(error);
        return false;
    }
    texture_ = std::make_shared<Texture2D>(decoder_->width(), decoder_->height(), TextureFormat::RGBA32, false);
    texture_->set_name(url_);
    // Reset before the event, so a prepareCompleted handler sees time 0 and frame -1 with the
    // texture already made.
    clock_ = 0.0;
    frame_ = -1;
    prepareCompleted.Invoke(this);
    // A handler may have stopped the player or pointed it elsewhere.
    if (!decoder_) return false;
    ShowDueFrames();
    // Showing the first frames can itself end in Stop, through a decoding error or a handler, so
    // success is judged by the decoder still being there.
    return decoder_ != nullptr;
}

void VideoPlayer::Close() {
    // Must come before the decoder is dropped: EachTargetSource does nothing without one, and the
    // sources would go on playing.
    EachTargetSource([](AudioSource& s) { s.Stop(); });
    decoder_.reset();
    texture_.reset();
    pendingFrame_ = false;
    clock_ = 0.0;
    frame_ = -1;
}

void VideoPlayer::Report(const std::string& what) {
    // The text is complete before any handler runs, so a handler that changes the url or closes
    // the decoder cannot alter it.
    const std::string message = "VideoPlayer: \"" + url_ + "\" " + what;
    Debug::LogError(message, this);
    errorReceived.Invoke(this, message);
}

// Decodes one frame ahead and holds it as pending until its time comes. With frames at 0, 0.04 and
// 0.08 and the clock at 0.05, it takes the first two, leaves the third pending and ends with
// `frame_` at 1. Needs an open decoder and texture.
void VideoPlayer::ShowDueFrames() {
    bool changed = false;
    for (;;) {
        if (!pendingFrame_) {
            if (!decoder_->DecodeNext()) {
                if (!decoder_->error().empty()) {
                    Report(decoder_->error());
                    Stop();
                    return;
                }
                break;  // the end: the shown frame lasts until the clip's length
            }
            pendingFrame_ = true;
        }
        // The first frame shows at once, whatever its time stamp says.
        if (frame_ >= 0 && decoder_->nextTime() > clock_ + 1e-6) break;
        decoder_->TakeNext();
        pendingFrame_ = false;
        ++frame_;
        changed = true;
    }
    // Copied once after catching up, so frames passed over in a slow Update are decoded but never
    // written to the texture.
    if (changed) decoder_->CopyFrame(texture_->MutablePixels());
    // The end needs both no frame left and the clock at the end time; with a length of 10, a last
    // frame at 9.96 stays up until 10.
    if (pendingFrame_ || clock_ < EndTime()) return;

    loopPointReached.Invoke(this);
    if (!decoder_) return;  // a handler stopped it
    if (!isLooping) {
        playing_ = false;
        paused_ = false;
        EachTargetSource([](AudioSource& s) { s.Stop(); });
        return;
    }
    if (!decoder_->Rewind()) {
        Report(decoder_->error());
        Stop();
        return;
    }
    // Carries the overshoot into the next round: 10.03 in a clip of 10 seconds becomes 0.03. This
    // must precede the reset of `frame_`, because EndTime may be computed from it.
    clock_ = std::fmod(clock_, EndTime());
    frame_ = -1;
    ShowDueFrames();
}

double VideoPlayer::EndTime() const {
    // A clip without a usable length ends one frame after its last one.
    const double length = decoder_->length();
    // Without a length, 250 shown frames at 25 per second give 10 seconds. The lower bounds of one
    // frame and a rate of 1 keep the result above zero, as the fmod in ShowDueFrames needs. The
    // fallback is the clip's end only once its last frame is shown.
    return length > 0.0 ? length : std::max(frame_ + 1, int64_t{1}) / std::max(decoder_->frameRate(), 1.0);
}

template <class F>
void VideoPlayer::EachTargetSource(F&& apply) {
    if (audioOutputMode != VideoAudioOutputMode::AudioSource || !decoder_) return;
    // The smallest of the three counts wins, so a track needs to be controlled, present in the
    // file and within the target list. A zero or negative controlled count reaches no source.
    const int tracks = std::min({controlledAudioTrackCount, decoder_->audioTrackCount(),
                                 static_cast<int>(targetAudioSources.size())});
    for (int t = 0; t < tracks; ++t) {
        AudioSource* source = targetAudioSources[static_cast<size_t>(t)].get();
        if (!source) continue;
        // The source carries the track as state: playing, paused, muted, looping with the video.
        if (!source->clip || source->clip->name() != url_) source->clip = AudioClip::Create(url_, static_cast<float>(decoder_->length()));
        // Copied on each call, so a change of `isLooping` during play reaches the source with the
        // next call that goes through here.
        source->loop = isLooping;
        apply(*source);
    }
}

}  // namespace engine
