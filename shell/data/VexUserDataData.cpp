/*
 * Lists the progress record's four fields by name and member pointer; the span handed out views a
 * static array, so it stays valid.
 */
#include "shell/data/VexUserDataData.h"

namespace game {

std::span<const VexField<VexUserDataData>> VexUserDataData::Fields() {
    static const VexField<VexUserDataData> fields[] = {
        {"money", &VexUserDataData::_money},
        {"nowlevel", &VexUserDataData::_nowlevel},
        {"nowcar", &VexUserDataData::_nowcar},
        {"nowScene", &VexUserDataData::_nowScene},
    };
    return fields;
}

}  // namespace game
