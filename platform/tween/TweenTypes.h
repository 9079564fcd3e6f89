#pragma once

namespace engine {
class TypeRegistry;
// Registers the tween settings that components keep as fields (Ease, LoopType, RotateMode,
// UpdateType) as enums by name, so content can set them by member name. Call it before
// registering a component type with such a field.
void RegisterTweenTypes(TypeRegistry& registry);
}  // namespace engine
