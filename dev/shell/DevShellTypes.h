#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The screen test scene's camera tool, ball and sample capture panel.
void RegisterDevShellTypes(engine::TypeRegistry& registry);

}  // namespace game
