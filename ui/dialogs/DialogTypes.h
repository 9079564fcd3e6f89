#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers the named tween, the fader, the dialogs and the dropdown by name, with their
// fields and the methods that content bindings and answers by name call. Registers the tween
// settings enums first when they are not there yet.
void RegisterGameDialogTypes(engine::TypeRegistry& registry);

}  // namespace game
