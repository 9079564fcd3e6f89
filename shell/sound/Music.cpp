/*
 * Treats a stored volume of exactly 0 as switched off, and writes 0 or 1 when a switch changes.
 * The instance methods pass their work to the static ones.
 */
#include "shell/sound/Music.h"

#include "platform/audio/PersistentAudioSettings.h"
#include "platform/ui/Toggle.h"

namespace game {

using engine::PersistentAudioSettings;

void Music::Start() { ShowSavedVolumes(sound.get(), music.get()); }

void Music::OnSound(bool ison) { SetSound(ison); }

void Music::OnMusic(bool ison) { SetMusic(ison); }

void Music::ShowSavedVolumes(engine::Toggle* sound, engine::Toggle* music) {
    // Only switched off here: a toggle the scene set off stays off.
    if (auto v = PersistentAudioSettings::MixerVolume(); v && *v == 0.0f && sound) sound->set_isOn(false);
    // With no stored volume, or no toggle given, nothing changes.
    if (auto v = PersistentAudioSettings::MusicVolume(); v && *v == 0.0f && music) music->set_isOn(false);
}

void Music::SetSound(bool ison) { PersistentAudioSettings::SetMixerVolume(ison ? 1.0f : 0.0f); }

void Music::SetMusic(bool ison) { PersistentAudioSettings::SetMusicVolume(ison ? 1.0f : 0.0f); }

}  // namespace game
