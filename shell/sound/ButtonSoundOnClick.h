#pragma once

#include "shell/sound/ButtonSound.h"

namespace game {

// A button sound whose source stays silent until it is told to play.
class ButtonSoundOnClick : public ButtonSound {
public:
    void Start() override;
};

}  // namespace game
