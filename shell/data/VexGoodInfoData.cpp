/*
 * Lists the fields of VexGoodInfoData for the generic record code.
 */
#include "shell/data/VexGoodInfoData.h"

namespace game {

std::span<const VexField<VexGoodInfoData>> VexGoodInfoData::Fields() {
    // Static, because the returned span only points at the array and would dangle if it were
    // local.
    static const VexField<VexGoodInfoData> fields[] = {
        {"money", &VexGoodInfoData::_money},
        {"sceneName", &VexGoodInfoData::_sceneName},
        {"spriteTexture", &VexGoodInfoData::_spriteTexture},
        {"englishName", &VexGoodInfoData::_englishName},
    };
    return fields;
}

}  // namespace game
