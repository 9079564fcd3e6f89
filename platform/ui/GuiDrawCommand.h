#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/ui/ScaleMode.h"

namespace engine {

class Texture;

// One immediate-mode drawing call as recorded: where (screen pixels, y down from the top
// left), what, and the GUI colour and depth in force at the call.
struct GuiDrawCommand {
    enum class Kind { Label, Box, Texture };

    Kind kind = Kind::Label;
    Rect position;
    std::string text;
    std::shared_ptr<Texture> texture;
    ScaleMode scaleMode = ScaleMode::StretchToFill;
    bool alphaBlend = true;
    Color color = Color::white();
    int depth = 0;
};

}  // namespace engine
