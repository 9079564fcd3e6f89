#pragma once

#include <optional>
#include <string_view>

namespace engine {
class Object;
}

namespace game {

// The frame time a reward count-up advances by: the scaled time, or the real time while the
// game's time is frozen, so a count that started under a freeze still ends.
float RewardCountStep();

// The whole number a reward text shows. A text that is not one logs an error naming `what`
// and gives nothing, so the caller stops there.
std::optional<int> ReadWholeNumber(std::string_view text, std::string_view what, const engine::Object* context);

// Adds coins to the player's balance (stored at once by the record), stopping at the ends of
// the int range.
void AddCoins(int coins);

}  // namespace game
