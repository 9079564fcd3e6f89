/*
 * Creates the audio source in Start, so source() has nothing to give before that.
 */
#include "shell/sound/ButtonSound.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace game {

void ButtonSound::Start() {
    source_ = gameObject()->AddComponent<engine::AudioSource>();
    source_->clip = click;
    source_->loop = false;
}

}  // namespace game
