/*
 * Lists the fields of VexLevelDataData for the generic record code.
 */
#include "shell/data/VexLevelDataData.h"

namespace game {

std::span<const VexField<VexLevelDataData>> VexLevelDataData::Fields() {
    // The names are case-sensitive save key parts: "TargetMoney" and "Time" start with a capital
    // while the others do not. Each row's member type selects how the value is handled, for
    // example int for "nowStars" and float for "best".
    static const VexField<VexLevelDataData> fields[] = {
        {"isunlcok", &VexLevelDataData::_isunlcok},
        {"unlockMoney", &VexLevelDataData::_unlockMoney},
        {"hp", &VexLevelDataData::_hp},
        {"nowStars", &VexLevelDataData::_nowStars},
        {"money", &VexLevelDataData::_money},
        {"TargetMoney", &VexLevelDataData::_TargetMoney},
        {"Time", &VexLevelDataData::_Time},
        {"g3st", &VexLevelDataData::_g3st},
        {"g2st", &VexLevelDataData::_g2st},
        {"g1st", &VexLevelDataData::_g1st},
        {"best", &VexLevelDataData::_best},
        {"showName", &VexLevelDataData::_showName},
        {"belongscene", &VexLevelDataData::_belongscene},
    };
    return fields;
}

}  // namespace game
