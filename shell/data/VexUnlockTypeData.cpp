/*
 * Pairs the record's one field name with its member pointer for code that walks fields.
 */
#include "shell/data/VexUnlockTypeData.h"

namespace game {

std::span<const VexField<VexUnlockTypeData>> VexUnlockTypeData::Fields() {
    static const VexField<VexUnlockTypeData> fields[] = {
        {"TypeName", &VexUnlockTypeData::_TypeName},
    };
    return fields;
}

}  // namespace game
