#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& reg) {
    reg.Type<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Method("Play", &AudioSource::Play)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("Stop", &AudioSource::Stop);
    reg.Type<AudioListener>("AudioListener").Base<Behaviour>();
    reg.Type<SoundGroupVariation>("SoundGroupVariation").Base<Behaviour>();
    reg.Type<AudioManager>("AudioManager").Base<Behaviour>().Field("soundGroups", &AudioManager::soundGroups);
}

}  // namespace engine
