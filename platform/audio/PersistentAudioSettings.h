#pragma once

#include <optional>

namespace engine {

// The audio manager's stored master volumes ("MA_sfxVolume" for sounds, "MA_musicVolume"
// for playlists) in the preference store. Writing one applies it at once to the live manager.
class PersistentAudioSettings {
public:
    static constexpr const char* kMixerKey = "MA_sfxVolume";
    static constexpr const char* kMusicKey = "MA_musicVolume";

    // Nothing when no value was ever stored.
    static std::optional<float> MixerVolume();
    static void SetMixerVolume(float volume);
    static std::optional<float> MusicVolume();
    static void SetMusicVolume(float volume);
};

}  // namespace engine
