/*
 * Start and OnDisable use the same soundName, so changing it in between would stop a different
 * sound.
 */
#include "shell/sound/SceneSoundPlay.h"

#include "platform/audio/AudioManager.h"

namespace game {

void SceneSoundPlay::Start() { engine::AudioManager::PlaySound(soundName, 1.0f); }

void SceneSoundPlay::OnDisable() { engine::AudioManager::StopAllOfSound(soundName); }

}  // namespace game
