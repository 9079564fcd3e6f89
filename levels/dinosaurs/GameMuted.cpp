/*
 * Reads the stored mixer volume; having no stored value counts as not muted.
 */
#include "levels/dinosaurs/GameMuted.h"

#include "platform/audio/PersistentAudioSettings.h"

namespace game {

bool GameMuted() {
    const auto volume = engine::PersistentAudioSettings::MixerVolume();
    return volume && *volume == 0.0f;
}

}  // namespace game
