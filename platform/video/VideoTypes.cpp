/*
 * Binds names to the video player's fields and methods, so that content can set them and call them
 * by name. It is a friend of VideoPlayer because the url and the speed are private.
 */
#include "platform/video/VideoTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes(TypeRegistry& reg) {
    reg.Enum<VideoAudioOutputMode>("VideoAudioOutputMode", {{"None", 0}, {"AudioSource", 1}, {"Direct", 2}});
    // Values written through these member pointers skip the setters: a new url does not close an
    // open file, and a speed is stored unchecked.
    reg.Type<VideoPlayer>("VideoPlayer")
        .Base<Behaviour>()
        .Field("url", &VideoPlayer::url_)
        .Field("playOnAwake", &VideoPlayer::playOnAwake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("playbackSpeed", &VideoPlayer::playbackSpeed_)
        .Field("audioOutputMode", &VideoPlayer::audioOutputMode)
        .Field("controlledAudioTrackCount", &VideoPlayer::controlledAudioTrackCount)
        .Field("targetAudioSources", &VideoPlayer::targetAudioSources)
        .Method("Prepare", &VideoPlayer::Prepare)
        .Method("Play", &VideoPlayer::Play)
        .Method("Pause", &VideoPlayer::Pause)
        .Method("Stop", &VideoPlayer::Stop);
}

}  // namespace engine
