#include "shell/sound/ButtonSoundOnClick.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace game {

void ButtonSoundOnClick::Start() {
    source_ = gameObject()->AddComponent<engine::AudioSource>();
    source_->clip = click;
    source_->loop = false;
    source_->playOnAwake = false;
}

}  // namespace game
