/*
 * Runs the base Start first, because it creates the source changed here.
 */
#include "shell/sound/ButtonSoundOnClick.h"

#include "platform/audio/AudioSource.h"

namespace game {

void ButtonSoundOnClick::Start() {
    ButtonSound::Start();
    source()->playOnAwake = false;
}

}  // namespace game
