#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the tabbed panel, the panel buttons, the conflict switch and the pop-and-cache
// button with their fields and the methods content binds. Needs the widget types first.
void RegisterUiTabTypes(engine::TypeRegistry& registry);

}  // namespace game
