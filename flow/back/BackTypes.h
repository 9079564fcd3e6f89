#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the back button, the back-key check and the exit dialog with their fields and the
// methods their buttons bind. Needs the promotion types first (the dialog's more-games kind).
void RegisterShellBackTypes(engine::TypeRegistry& registry);

}  // namespace game
