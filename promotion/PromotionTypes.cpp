#include "promotion/PromotionTypes.h"

#include "promotion/wire/PromotEventType.h"
#include "promotion/wire/PromotPlatformType.h"
#include "promotion/wire/PromotResourceType.h"

namespace game {

void RegisterPromotionTypes(engine::TypeRegistry& registry) {
    using namespace PromotSystem;
    registry.Enum<PromotResourceType>("PromotSystem.PromotResourceType", {{"Icon", 0},
                                                                          {"InterstitialHouseAd", 1},
                                                                          {"RectangleHouseAd", 2},
                                                                          {"FullScreenHouseAd", 3},
                                                                          {"ShortVideo", 4}});
    registry.Enum<PromotPlatformType>("PromotSystem.PromotPlatformType",
                                      {{"Unknown", -1}, {"Android", 0}, {"IOS", 1}, {"Android_TapTap", 2}});
    registry.Enum<PromotEventType>("PromotSystem.PromotEventType", {{"Impression", 0}, {"Click", 1}, {"StartUp", 2}});
}

}  // namespace game
