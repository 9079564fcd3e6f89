#include "app/DevTypes.h"

#include "dev/levels/DevLevelsTypes.h"
#include "dev/promotion/DevPromotionTypes.h"
#include "dev/services/DevServicesTypes.h"
#include "dev/shell/DevShellTypes.h"
#include "dev/tools/DevToolsTypes.h"
#include "dev/vehicles/DevVehiclesTypes.h"

namespace game {

void RegisterDevTypes(engine::TypeRegistry& registry) {
    // After the game's types: development scenes name them as bases and field types.
    RegisterDevShellTypes(registry);
    RegisterDevPromotionTypes(registry);
    RegisterDevServicesTypes(registry);
    RegisterDevToolsTypes(registry);
    RegisterDevVehiclesTypes(registry);
    RegisterDevLevelsTypes(registry);
}

}  // namespace game
