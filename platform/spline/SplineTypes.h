#pragma once

namespace engine {
class TypeRegistry;
// The spline component and its interpolation kinds.
void RegisterSplineTypes(TypeRegistry& registry);
}  // namespace engine
