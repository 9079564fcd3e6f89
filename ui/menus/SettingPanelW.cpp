/*
 * Turns the image opaque blue two seconds after SetColor, through an Invoke by method name.
 */
#include "ui/menus/SettingPanelW.h"

#include "platform/ui/Image.h"

namespace game {

void SettingPanelW::SetColor() { Invoke("DoChange", 2.0f); }

void SettingPanelW::DoChange() {
    if (colorImage) colorImage->color = engine::Color{0.0f, 0.0f, 1.0f, 1.0f};
}

}  // namespace game
