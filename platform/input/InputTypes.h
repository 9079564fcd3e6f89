#pragma once

namespace engine {

class TypeRegistry;

// The input enums content names (KeyCode, TouchPhase, DeviceOrientation) and the on-screen
// axis button component.
void RegisterInputTypes(TypeRegistry& registry);

}  // namespace engine
