#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/GUISkin.h"
#include "platform/ui/ScaleMode.h"

namespace engine {

class Texture;

// Immediate-mode drawing for OnGUI. Rectangles are in screen pixels with y growing down from
// the top-left corner. Headless, each call is recorded in the frame's GuiDrawList together
// with the colour and depth in force; both persist across frames until changed.
class GUI {
public:
    static void Label(const Rect& position, const std::string& text);
    static void Box(const Rect& position, const std::string& text);
    // Nothing is recorded (and an error line is written) for no texture.
    static void DrawTexture(const Rect& position, const std::shared_ptr<Texture>& image, ScaleMode scaleMode = ScaleMode::StretchToFill,
                            bool alphaBlend = true);

    static Color color();
    static void set_color(const Color& value);
    // Lower depths draw on top of higher ones.
    static int depth();
    static void set_depth(int value);
    static GUISkin& skin();
};

}  // namespace engine
