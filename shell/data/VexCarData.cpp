/*
 * Supplies the table that pairs each car field's name with the member holding it, for plain
 * values, records and lists alike. Being a member function lets it point at private fields.
 */
#include "shell/data/VexCarData.h"

namespace game {

std::span<const VexField<VexCarData>> VexCarData::Fields() {
    // Static, because the returned span does not own the array; it is built once, on the first
    // call, and outlives it.
    static const VexField<VexCarData> fields[] = {
        {"isunlcok", &VexCarData::_isunlcok},
        {"money", &VexCarData::_money},
        {"nowLanLevel", &VexCarData::_nowLanLevel},
        {"nowLevel", &VexCarData::_nowLevel},
        {"upDateMoney", &VexCarData::_upDateMoney},
        {"speed", &VexCarData::_speed},
        {"handl", &VexCarData::_handl},
        {"speedAdd", &VexCarData::_speedAdd},
        {"handlAdd", &VexCarData::_handlAdd},
        {"handl2", &VexCarData::_handl2},
        {"toshow", &VexCarData::_toshow},
        {"unlockType", &VexCarData::_unlockType},
        {"nowpaint", &VexCarData::_nowpaint},
        {"nowwheel", &VexCarData::_nowwheel},
        {"goodsList", &VexCarData::goodsList},
        {"paint_list", &VexCarData::paint_list},
        {"wheel_list", &VexCarData::wheel_list},
        {"borad_list", &VexCarData::borad_list},
    };
    return fields;
}

}  // namespace game
