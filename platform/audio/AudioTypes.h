#pragma once

namespace engine {
class TypeRegistry;
// Registers the audio component types by name.
void RegisterAudioTypes(TypeRegistry& registry);
}  // namespace engine
