/*
 * Reaches the current engine's draw list through its UI system.
 */
#include "platform/ui/GuiDrawList.h"

#include "platform/ui/UiSystem.h"

namespace engine {

GuiDrawList& GuiDrawList::Current() { return UiSystem::Current().guiDrawList(); }

}  // namespace engine
