/*
 * Tints the guide arrow through its material; without a material the call does nothing.
 */
#include "levels/MissionArrow.h"

#include "platform/core/Color.h"

namespace game {

void MissionArrow::ChangeColor(float r, float g, float b, float a) {
    if (arrowMat) arrowMat->SetColor("_Color", engine::Color(r, g, b, a));
}

}  // namespace game
