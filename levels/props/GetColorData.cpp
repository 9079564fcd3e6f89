/*
 * Turns nowColor into text: a channel of 0.5 gives 127 (from 127.5), and one that is not finite
 * gives 0.
 */
#include "levels/props/GetColorData.h"

#include <cmath>

namespace game {

void GetColorData::GetColor() {
    colordata.clear();
    for (float channel : {nowColor.r, nowColor.g, nowColor.b})
        colordata += std::to_string(std::isfinite(channel) ? static_cast<int>(channel * 255.0f) : 0) + ",";
    colordata += "255";
}

}  // namespace game
