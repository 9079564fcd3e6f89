#pragma once

#include <vector>

#include "platform/ui/GuiDrawCommand.h"

namespace engine {

// The immediate-mode calls of the current frame, in call order. The UI system empties it
// just before each OnGUI pass, so after a frame it holds exactly that frame's drawing.
class GuiDrawList {
public:
    // The current engine's list.
    static GuiDrawList& Current();

    const std::vector<GuiDrawCommand>& commands() const { return commands_; }
    size_t size() const { return commands_.size(); }
    void Add(GuiDrawCommand command) { commands_.push_back(std::move(command)); }
    void Clear() { commands_.clear(); }

private:
    std::vector<GuiDrawCommand> commands_;
};

}  // namespace engine
