#include "dev/services/DevServicesTypes.h"

#include "dev/services/DailyBonusExample.h"

namespace game {

void RegisterDevServicesTypes(engine::TypeRegistry& registry) {
    registry.Type<DailyBonusExample>("DailyBonusExample")
        .Base<engine::Behaviour>()
        .Field("d", &DailyBonusExample::d)
        .Method("OnOpen", &DailyBonusExample::OnOpen)
        .Method("OneDayLater", &DailyBonusExample::OneDayLater);
}

}  // namespace game
