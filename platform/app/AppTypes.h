#pragma once

namespace engine {

class TypeRegistry;

// The enums of the application and screen services that content and game records name.
void RegisterAppTypes(TypeRegistry& registry);

}  // namespace engine
