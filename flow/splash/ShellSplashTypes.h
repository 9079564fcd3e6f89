/*
 * Declares the call that enters the splash types in the registry.
 */
#pragma once

#include "platform/core/TypeRegistry.h"

namespace game {

void RegisterShellSplashTypes(engine::TypeRegistry& registry);

}  // namespace game
