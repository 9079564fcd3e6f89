/*
 * Makes the audio types known to the type registry by name and teaches the resource cache to turn
 * a loaded file into an AudioClip. The names given here are how content refers to types, fields
 * and methods, so renaming one breaks the content that uses it.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/TypeRegistry.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/TextAsset.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& reg) {
    // A WAV file under content/resources serves as a clip, one per path.
    ResourceCache::SetConverter(typeid(AudioClip), [](Object& loaded) -> std::shared_ptr<Object> {
        auto* file = dynamic_cast<TextAsset*>(&loaded);
        // An object that is not a text asset has no bytes to read, so it gives no clip.
        if (!file) return nullptr;
        const std::string& bytes = file->text();
        // The asset's string holds the raw WAV bytes; the span views them in place, without a
        // copy, while the asset is loaded.
        return AudioClip::FromWav(file->name(), std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    });
    reg.Type<AudioClip>("AudioClip");
    reg.Type<AudioSource>("AudioSource")
        .Base<Behaviour>()
        .Field("clip", &AudioSource::clip)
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
