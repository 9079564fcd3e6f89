/*
 * Publishes the unlock-kind enum and two data components to the type registry; the components are
 * registered with their base alone, without fields or methods.
 */
#include "shell/data/ShellDataTypes.h"

#include "platform/core/TypeRegistry.h"
#include "shell/data/Main.h"
#include "shell/data/VexDataExtensions.h"
#include "shell/data/VexUnlockTypeDataKeys.h"

namespace game {

void RegisterShellDataTypes(engine::TypeRegistry& registry) {
    // The values are not consecutive, so each name carries its own number.
    registry.Enum<VexUnlockTypeDataKeys>("VexUnlockTypeDataKeys",
                                         {{"None", 0}, {"Coin", 1}, {"WatchAd", 3}, {"CoinAndWatchAd", 5}, {"Gift", 7}});
    registry.Type<Main>("Main").Base<engine::Behaviour>();
    registry.Type<VexDataExtensions>("VexDataExtensions").Base<engine::Behaviour>();
}

}  // namespace game
