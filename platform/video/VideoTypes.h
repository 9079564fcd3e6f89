#pragma once

namespace engine {
class TypeRegistry;
// Registers the video player and its audio output modes by name.
void RegisterVideoTypes(TypeRegistry& registry);
}  // namespace engine
