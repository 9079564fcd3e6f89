/*
 * Stores the two master volumes in the preferences and passes each change on to the live
 * AudioManager, if there is one.
 */
#include "platform/audio/PersistentAudioSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioManager.h"
#include "platform/prefs/Prefs.h"

namespace engine {
namespace {
// An absent key gives nothing, which lets a caller tell a volume never saved from one saved as 1.
std::optional<float> Read(const char* key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    return Prefs::GetFloat(key, 1.0f);
}
// Cleaned before saving, so the stored value and the manager's agree: 1.7 is saved as 1.
float Clean(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

std::optional<float> PersistentAudioSettings::MixerVolume() { return Read(kMixerKey); }

void PersistentAudioSettings::SetMixerVolume(float volume) {
    volume = Clean(volume);
    Prefs::SetFloat(kMixerKey, volume);
    if (AudioManager* m = AudioManager::Instance()) m->set_masterVolume(volume);
}

std::optional<float> PersistentAudioSettings::MusicVolume() { return Read(kMusicKey); }

void PersistentAudioSettings::SetMusicVolume(float volume) {
    volume = Clean(volume);
    Prefs::SetFloat(kMusicKey, volume);
    if (AudioManager* m = AudioManager::Instance()) m->set_playlistMasterVolume(volume);
}

}  // namespace engine
