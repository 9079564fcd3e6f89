/*
 * Keeps a set of OpenAL sources in line with the game's audio sources. An AudioSource adds and
 * removes itself here, which creates or deletes its voice; starting and stopping that voice is
 * left to Sync, which OnFrameEnd runs for each voice by comparing the source's state with the
 * device's. One-shots start at once instead and are dropped at a frame end after they finish.
 * Voices and one-shots share sample buffers handed out by BufferOf. After Lose the device is null
 * and the lists are empty, so later calls do nothing.
 */
#include "platform/audio/AudioOutput.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/Time.h"

namespace engine {
namespace {

AudioOutput* current = nullptr;

// The game's space is left-handed (+Z ahead), OpenAL's right-handed (-Z ahead).
void ToAl(const Vector3& v, float out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // A point 5 units ahead, (0, 0, 5), becomes (0, 0, -5).
    out[2] = -v.z;
}

// BufferOf has only a mono and a stereo format to choose from, so other channel counts are refused
// here.
bool Playable(const AudioClip& clip) { return !clip.pcm().empty() && (clip.channels() == 1 || clip.channels() == 2); }

// A pitch the device can play; a pitch of 0 or less sounds as silence.
float DevicePitch(float pitch) { return pitch > 0.0f && std::isfinite(pitch) ? std::min(pitch, 8.0f) : 1.0f; }

}  // namespace

AudioOutput::AudioOutput(std::unique_ptr<AlDevice> device) : engine_(&Engine::Current()), device_(std::move(device)) {
    current = this;
    // Under this model a spatial source fades with distance but gets no louder inside its
    // reference distance.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

AudioOutput::~AudioOutput() {
    // A newer output may have taken the place already; then it stays.
    if (current == this) current = nullptr;
    if (!device_) return;
    for (Voice& v : voices_) alDeleteSources(1, &v.al);
    for (OneShot& o : oneShots_) alDeleteSources(1, &o.al);
    // Buffers go last, because OpenAL refuses to delete one that is still attached to a source.
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.al);
}

AudioOutput* AudioOutput::Find() {
    // An output made for another engine counts as none, so its device is not fed by the engine now
    // running.
    if (!current || !Engine::HasCurrent() || &Engine::Current() != current->engine_) return nullptr;
    return current;
}

void AudioOutput::AddSource(AudioSource& source) {
    if (!device_) return;
    // Adding a source twice keeps its one voice. A new voice is silent until the next Sync finds
    // it in the AL_INITIAL state.
    for (const Voice& v : voices_)
        if (v.source.get() == &source) return;
    Voice v;
    v.source = Ref<AudioSource>(&source);
    alGenSources(1, &v.al);
    voices_.push_back(v);
}

// Runs on both disable and destroy; the second call finds no voice and changes nothing.
void AudioOutput::RemoveSource(AudioSource& source) {
    for (auto it = voices_.begin(); it != voices_.end(); ++it) {
        if (it->source.get() != &source) continue;
        DropVoice(*it);
        voices_.erase(it);
        return;
    }
}

// Frees the device side only; the caller must erase the entry afterwards, since its AL name is no
// longer valid.
void AudioOutput::DropVoice(Voice& voice) {
    if (!device_) return;
    if (voice.sounding && voice.clip) Cue(*voice.clip, "stops");
    alSourceStop(voice.al);
    alDeleteSources(1, &voice.al);
}

void AudioOutput::PlayOneShot(AudioSource& from, const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!device_ || !clip) return;
    const unsigned buffer = BufferOf(clip);
    if (!buffer) return;
    OneShot o{0, clip};
    alGenSources(1, &o.al);
    alSourcei(o.al, AL_BUFFER, static_cast<ALint>(buffer));
    // A one-shot sounds whether or not its source plays a clip of its own.
    const float level = from.mute || AudioListener::pause() ? 0.0f : from.volume * AudioListener::volume();
    // Set once and not followed later. Volume 0.5, listener 0.8 and scale 0.5 give a gain of 0.2;
    // audibleVolume() would give 0 for a source with no clip of its own playing.
    alSourcef(o.al, AL_GAIN, std::max(0.0f, level * (std::isfinite(volumeScale) ? volumeScale : 1.0f)));
    alSourcef(o.al, AL_PITCH, DevicePitch(from.pitch));
    // Between frames, spatial_ still holds what the last frame end found.
    Place(o.al, from, spatial_ && from.spatialBlend >= 0.5f);
    alSourcePlay(o.al);
    Cue(*clip, "starts");
    // The entry's shared pointer keeps the clip alive, so OnFrameEnd does not free the buffer
    // while it sounds.
    oneShots_.push_back(o);
}

unsigned AudioOutput::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || !Playable(*clip)) return 0;
    auto it = buffers_.find(clip.get());
    // The key is a bare address, so the weak pointer must confirm that the entry belongs to this
    // very clip.
    if (it != buffers_.end() && it->second.clip.lock() == clip) return it->second.al;
    if (it != buffers_.end()) alDeleteBuffers(1, &it->second.al);  // a new clip where a freed one lived
    Buffer b{clip, 0};
    alGenBuffers(1, &b.al);
    const auto& pcm = clip->pcm();
    // OpenAL wants the size in bytes: 1000 samples of 16 bits make 2000. It copies them, so the
    // buffer does not point into the clip.
    alBufferData(b.al, clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
    buffers_[clip.get()] = b;
    return b.al;
}

void AudioOutput::Cue(const AudioClip& clip, const char* what) {
    if (!device_ || !device_->loopback()) return;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", device_->renderedSeconds());
    Debug::Log("Audio out: " + clip.name() + " " + what + " at " + seconds + " s");
}

void AudioOutput::Place(unsigned al, const AudioSource& source, bool spatial) {
    float p[3] = {0.0f, 0.0f, 0.0f};
    if (spatial) ToAl(source.transform()->position(), p);
    // A flat source sits at the listener's own position, so neither distance nor direction changes
    // it.
    alSourcei(al, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    alSource3f(al, AL_POSITION, p[0], p[1], p[2]);
}

void AudioOutput::UpdateListener() {
    AudioListener* listener = GameObject::FindObjectOfType<AudioListener>();
    spatial_ = listener && listener->isActiveAndEnabled();
    // The device listener keeps its last pose; voices placed from now on are relative to it and do
    // not depend on that pose.
    if (!spatial_) return;
    const Transform* t = listener->transform();
    float p[3], orientation[6];
    ToAl(t->position(), p);
    ToAl(t->forward(), orientation);
    // OpenAL takes six floats here, the forward vector first and then up.
    ToAl(t->up(), orientation + 3);
    alListener3f(AL_POSITION, p[0], p[1], p[2]);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioOutput::Sync(Voice& voice) {
    AudioSource& s = *voice.source;
    const std::shared_ptr<AudioClip>& clip = s.clip;
    ALint state = AL_INITIAL;
    alGetSourcei(voice.al, AL_SOURCE_STATE, &state);
    // A source still waiting out its delay is not playing either, so its voice starts only once
    // the delay has run out.
    if (!s.isPlaying() || !clip || !Playable(*clip)) {
        if (s.isPaused() && state == AL_PLAYING) alSourcePause(voice.al);
        else if (!s.isPaused() && state != AL_INITIAL) {
            alSourceStop(voice.al);
            alSourcei(voice.al, AL_BUFFER, 0);  // lets the clip's buffer go with the clip
        }
        if (voice.sounding && voice.clip) Cue(*voice.clip, s.isPaused() ? "pauses" : "stops");
        voice.sounding = false;
        // Forgetting the clip makes the next play a fresh start. A paused voice keeps it, so that
        // unpausing reaches the AL_PAUSED branch and resumes in place.
        if (!s.isPaused()) voice.clip = nullptr;
        return;
    }
    // A voice the device finished a little before the source's own clock did is left to end:
    // starting it again would repeat the clip's last moment.
    if (voice.clip != clip.get() || voice.play != s.playCount() || state == AL_INITIAL) {
        if (voice.sounding && voice.clip) Cue(*voice.clip, "stops");
        // The voice must stop first, as OpenAL rejects a new buffer on a source that is playing.
        alSourceStop(voice.al);
        alSourcei(voice.al, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
        // From the top, though the source's clock already ran the frame it was started in:
        // the first moment of a click is most of it.
        alSourcePlay(voice.al);
        voice.clip = clip.get();
        voice.play = s.playCount();
        Cue(*clip, "starts");
    } else if (state == AL_PAUSED) {
        alSourcePlay(voice.al);
        Cue(*clip, "starts");
    }
    voice.sounding = true;
    // A pitch of -1 reaches the device as pitch 1 with gain 0, since DevicePitch alone would let
    // it be heard.
    alSourcef(voice.al, AL_GAIN, s.pitch > 0.0f ? std::max(0.0f, s.audibleVolume()) : 0.0f);
    alSourcef(voice.al, AL_PITCH, DevicePitch(s.pitch));
    alSourcei(voice.al, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    Place(voice.al, s, spatial_ && s.spatialBlend >= 0.5f);
}

// Makes no AL delete calls, as the names belonged to the lost device. The null device_ also keeps
// the destructor from trying.
void AudioOutput::Lose() {
    Debug::LogError("Sound: the audio device was lost; the game goes on without sound");
    device_.reset();
    voices_.clear();
    oneShots_.clear();
    buffers_.clear();
}

// The order matters: the listener decides what is spatial before voices are placed, and finished
// voices and one-shots let go of their buffers before unused buffers are deleted.
void AudioOutput::OnFrameEnd() {
    if (!device_) return;
    if (!device_->Connected()) return Lose();
    UpdateListener();
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->source) {  // gone without being disabled first
            DropVoice(*it);
            it = voices_.erase(it);
            continue;
        }
        Sync(*it);
        ++it;
    }
    std::erase_if(oneShots_, [this](OneShot& o) {
        // Stays AL_STOPPED if the query fails, so the one-shot is dropped rather than kept for
        // good.
        ALint state = AL_STOPPED;
        alGetSourcei(o.al, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return false;
        Cue(*o.clip, "stops");
        alDeleteSources(1, &o.al);
        return true;
    });
    // Buffers of clips that are gone and that no voice still holds.
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        const bool held = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip == it->first; });
        if (it->second.clip.expired() && !held) {
            alDeleteBuffers(1, &it->second.al);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes last so that the stretch mixed now already has this frame's starts, stops and volumes.
    device_->RenderUntil(engine_->time().realtime);
}

}  // namespace engine
