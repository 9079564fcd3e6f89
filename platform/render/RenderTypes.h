#pragma once

namespace engine {

class TypeRegistry;

// Registers the rendering components (cameras, renderers, mesh filters, lights, flares,
// projectors, particle systems) and their enums by name.
void RegisterRenderTypes(TypeRegistry& registry);

}  // namespace engine
