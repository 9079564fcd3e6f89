/*
 * Defines the record of one buyable car part, with its ownership flag, price, texture, icon and
 * colour. Unlock and price code can work on it through the property interfaces without knowing
 * this class. Reads come straight from the members, while writes and resets pass a member pointer
 * to the VexRecord base. Other records can refer to an item through a shared pointer, one of the
 * shapes a field may take.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "shell/data/VexPropertyInterfaces.h"
#include "shell/data/VexRecord.h"

namespace game {

// A paint, wheel or side rail of one car (items such as "car1_Paint2").
class VexItemData final : public VexRecord<VexItemData>,
                          public IVexPropertyIsunlcok,
                          public IVexPropertyMoney,
                          public IVexPropertyResouce,
                          public IVexPropertyIcon,
                          public IVexPropertyPaintcolor,
                          public IVexPropertyResouce_Back {
public:
    // VexDataExtensions derives the schema "Item" from this name: 11 characters less 3 in front
    // and 4 behind.
    static constexpr const char* kTypeName = "VexItemData";

    // Leaves a blank record, as TryGetRecord needs before it loads the values.
    VexItemData() = default;
    explicit VexItemData(std::string key) : VexRecord(std::move(key)) {}

    bool isunlcok() const override { return _isunlcok; }
    // Marks the item as owned through Assign, so the base class sees the change; writing _isunlcok
    // directly would bypass it.
    void set_isunlcok(bool value) override { Assign(&VexItemData::_isunlcok, value); }
    int money() const override { return _money; }
    void set_money(int value) override { Assign(&VexItemData::_money, value); }
    const std::string& resouce() const override { return _resouce; }
    void set_resouce(const std::string& value) override { Assign(&VexItemData::_resouce, value); }
    const std::string& icon() const override { return _icon; }
    void set_icon(const std::string& value) override { Assign(&VexItemData::_icon, value); }
    // Returned by value, unlike the strings, so a caller's copy does not follow later changes.
    engine::Color paintcolor() const override { return _paintcolor; }
    void set_paintcolor(const engine::Color& value) override { Assign(&VexItemData::_paintcolor, value); }
    const std::string& resouce_Back() const override { return _resouce_Back; }
    void set_resouce_Back(const std::string& value) override { Assign(&VexItemData::_resouce_Back, value); }

    // Resets only this one field; the price and the other values stay as they are.
    void Reset_isunlcok() { ResetField(&VexItemData::_isunlcok); }
    void Reset_money() { ResetField(&VexItemData::_money); }
    void Reset_resouce() { ResetField(&VexItemData::_resouce); }
    void Reset_icon() { ResetField(&VexItemData::_icon); }
    void Reset_resouce_Back() { ResetField(&VexItemData::_resouce_Back); }
    void Reset_paintcolor() { ResetField(&VexItemData::_paintcolor); }

    // The field table, in declaration order.
    static std::span<const VexField<VexItemData>> Fields();

private:
    bool _isunlcok = false;  // the player owns the item
    int _money = 0;  // price in coins
    std::string _resouce;  // texture name (resource "CarTex/" + resouce)
    std::string _icon;  // sprite name (resource "Icon/" + icon)
    std::string _resouce_Back;  // not read by the game
    // Has no initializer here, so the starting colour is left to engine::Color.
    engine::Color _paintcolor;  // paint colour
};

}  // namespace game
