#pragma once

namespace engine {
class Graphic;
}

namespace game {

// Sets the graphic's alpha to 0 and fades it to 1 over `seconds` of game time.
void FadeInAlpha(engine::Graphic* graphic, float seconds);

}  // namespace game
