/*
 * Plays the footstep sound by name through the audio manager.
 */
#include "levels/dinosaurs/DinosaurFootSound.h"

#include "platform/audio/AudioManager.h"

namespace game {

void DinosaurFootSound::playFootSound() { engine::AudioManager::PlaySound("footSound"); }

}  // namespace game
