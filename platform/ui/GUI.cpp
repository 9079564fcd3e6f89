/*
 * Turns immediate-mode GUI calls into commands on the UI system's draw list; nothing is drawn
 * here. Colour, depth and skin are kept in the UI system. Each command copies the colour and depth
 * in force when it is recorded, so a later change affects only the commands that follow.
 */
#include "platform/ui/GUI.h"

#include "platform/core/Debug.h"
#include "platform/render/AssetPtr.h"
#include "platform/render/Texture.h"
#include "platform/ui/GuiDrawList.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {

// Labels and boxes use the defaults: no texture, stretched, blended.
void Record(GuiDrawCommand::Kind kind, const Rect& position, const std::string& text,
            std::shared_ptr<Texture> texture = nullptr, ScaleMode mode = ScaleMode::StretchToFill, bool blend = true) {
    UiSystem& ui = UiSystem::Current();
    GuiDrawCommand c;
    c.kind = kind;
    c.position = position;
    c.text = text;
    c.texture = std::move(texture);
    c.scaleMode = mode;
    c.alphaBlend = blend;
    c.color = ui.guiColor;
    c.depth = ui.guiDepth;
    ui.guiDrawList().Add(std::move(c));
}

}  // namespace

void GUI::Label(const Rect& position, const std::string& text) { Record(GuiDrawCommand::Kind::Label, position, text); }

void GUI::Box(const Rect& position, const std::string& text) { Record(GuiDrawCommand::Kind::Box, position, text); }

void GUI::DrawTexture(const Rect& position, const std::shared_ptr<Texture>& image, ScaleMode scaleMode, bool alphaBlend) {
    // Tested before recording, so a missing or destroyed texture logs an error and adds no
    // command.
    if (!IsAlive(image)) {
        Debug::LogError("GUI.DrawTexture: no texture given");
        return;
    }
    Record(GuiDrawCommand::Kind::Texture, position, {}, image, scaleMode, alphaBlend);
}

Color GUI::color() { return UiSystem::Current().guiColor; }
void GUI::set_color(const Color& value) { UiSystem::Current().guiColor = value; }
int GUI::depth() { return UiSystem::Current().guiDepth; }
void GUI::set_depth(int value) { UiSystem::Current().guiDepth = value; }
// Returns a reference to the shared skin, so edits through it change the UI system's own copy.
GUISkin& GUI::skin() { return UiSystem::Current().guiSkin; }

}  // namespace engine
