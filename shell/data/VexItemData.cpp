/*
 * Lists the fields of VexItemData for the generic record code.
 */
#include "shell/data/VexItemData.h"

namespace game {

std::span<const VexField<VexItemData>> VexItemData::Fields() {
    // The spellings "isunlcok" and "resouce" are part of the save keys, so correcting them would
    // orphan stored values.
    static const VexField<VexItemData> fields[] = {
        {"isunlcok", &VexItemData::_isunlcok},
        {"money", &VexItemData::_money},
        {"resouce", &VexItemData::_resouce},
        {"icon", &VexItemData::_icon},
        {"resouce_Back", &VexItemData::_resouce_Back},
        {"paintcolor", &VexItemData::_paintcolor},
    };
    return fields;
}

}  // namespace game
