#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "shell/data/VexItemData.h"
#include "shell/data/VexUnlockTypeData.h"
#include "shell/data/VexPropertyInterfaces.h"
#include "shell/data/VexRecord.h"

namespace game {

// A car (items "car1" to "car7"): ownership, price, upgrades, handling, look and its fittings.
class VexCarData final : public VexRecord<VexCarData>,
                         public IVexPropertyIsunlcok,
                         public IVexPropertyUnlockType,
                         public IVexPropertyMoney,
                         public IVexPropertySpeed,
                         public IVexPropertyHandl,
                         public IVexPropertyNowLanLevel,
                         public IVexPropertyNowLevel,
                         public IVexPropertyNowpaint,
                         public IVexPropertyNowwheel,
                         public IVexPropertyToshow,
                         public IVexPropertySpeedAdd,
                         public IVexPropertyHandlAdd,
                         public IVexPropertyUpDateMoney,
                         public IVexPropertyHandl2 {
public:
    static constexpr const char* kTypeName = "VexCarData";

    VexCarData() = default;
    explicit VexCarData(std::string key) : VexRecord(std::move(key)) {}

    bool isunlcok() const override { return _isunlcok; }
    void set_isunlcok(bool value) override { Assign(&VexCarData::_isunlcok, value); }
    const std::shared_ptr<VexUnlockTypeData>& unlockType() const override { return _unlockType; }
    void set_unlockType(const std::shared_ptr<VexUnlockTypeData>& value) override { Assign(&VexCarData::_unlockType, value); }
    int money() const override { return _money; }
    void set_money(int value) override { Assign(&VexCarData::_money, value); }
    float speed() const override { return _speed; }
    void set_speed(float value) override { Assign(&VexCarData::_speed, value); }
    float handl() const override { return _handl; }
    void set_handl(float value) override { Assign(&VexCarData::_handl, value); }
    int nowLanLevel() const override { return _nowLanLevel; }
    void set_nowLanLevel(int value) override { Assign(&VexCarData::_nowLanLevel, value); }
    int nowLevel() const override { return _nowLevel; }
    void set_nowLevel(int value) override { Assign(&VexCarData::_nowLevel, value); }
    const std::shared_ptr<VexItemData>& nowpaint() const override { return _nowpaint; }
    void set_nowpaint(const std::shared_ptr<VexItemData>& value) override { Assign(&VexCarData::_nowpaint, value); }
    const std::shared_ptr<VexItemData>& nowwheel() const override { return _nowwheel; }
    void set_nowwheel(const std::shared_ptr<VexItemData>& value) override { Assign(&VexCarData::_nowwheel, value); }
    const std::string& toshow() const override { return _toshow; }
    void set_toshow(const std::string& value) override { Assign(&VexCarData::_toshow, value); }
    float speedAdd() const override { return _speedAdd; }
    void set_speedAdd(float value) override { Assign(&VexCarData::_speedAdd, value); }
    float handlAdd() const override { return _handlAdd; }
    void set_handlAdd(float value) override { Assign(&VexCarData::_handlAdd, value); }
    int upDateMoney() const override { return _upDateMoney; }
    void set_upDateMoney(int value) override { Assign(&VexCarData::_upDateMoney, value); }
    float handl2() const override { return _handl2; }
    void set_handl2(float value) override { Assign(&VexCarData::_handl2, value); }

    void Reset_isunlcok() { ResetField(&VexCarData::_isunlcok); }
    void Reset_money() { ResetField(&VexCarData::_money); }
    void Reset_nowLanLevel() { ResetField(&VexCarData::_nowLanLevel); }
    void Reset_nowLevel() { ResetField(&VexCarData::_nowLevel); }
    void Reset_upDateMoney() { ResetField(&VexCarData::_upDateMoney); }
    void Reset_speed() { ResetField(&VexCarData::_speed); }
    void Reset_handl() { ResetField(&VexCarData::_handl); }
    void Reset_speedAdd() { ResetField(&VexCarData::_speedAdd); }
    void Reset_handlAdd() { ResetField(&VexCarData::_handlAdd); }
    void Reset_handl2() { ResetField(&VexCarData::_handl2); }
    void Reset_toshow() { ResetField(&VexCarData::_toshow); }
    void Reset_unlockType() { ResetField(&VexCarData::_unlockType); }
    void Reset_nowpaint() { ResetField(&VexCarData::_nowpaint); }
    void Reset_nowwheel() { ResetField(&VexCarData::_nowwheel); }
    void Reset_goodsList() { ResetField(&VexCarData::goodsList); }
    void Reset_paint_list() { ResetField(&VexCarData::paint_list); }
    void Reset_wheel_list() { ResetField(&VexCarData::wheel_list); }
    void Reset_borad_list() { ResetField(&VexCarData::borad_list); }

    // Save a whole list under its save key (record lists as their item keys). Changing a
    // listed record itself saves under that record's own key instead.
    void Set_goodsList() { PersistField(&VexCarData::goodsList); }
    void Set_paint_list() { PersistField(&VexCarData::paint_list); }
    void Set_wheel_list() { PersistField(&VexCarData::wheel_list); }
    void Set_borad_list() { PersistField(&VexCarData::borad_list); }

    std::vector<std::string> goodsList;  // names of the goods shown on the car's goods bar
    std::vector<std::shared_ptr<VexItemData>> paint_list;  // the car's paints
    std::vector<std::shared_ptr<VexItemData>> wheel_list;  // the car's wheels
    std::vector<std::shared_ptr<VexItemData>> borad_list;  // the car's side rails

    // The field table, in declaration order.
    static std::span<const VexField<VexCarData>> Fields();

private:
    bool _isunlcok = false;  // the player owns the car
    int _money = 0;  // price in coins
    int _nowLanLevel = 0;  // not read by the game
    int _nowLevel = 0;  // upgrade level, 0 to 5
    int _upDateMoney = 0;  // coin price of one upgrade step
    float _speed = 0.0f;  // base top speed
    float _handl = 0.0f;  // base steering angle
    float _speedAdd = 0.0f;  // top-speed gain per upgrade level
    float _handlAdd = 0.0f;  // steering-angle gain per upgrade level
    float _handl2 = 0.0f;  // not read by the game
    std::string _toshow;  // icon name (sprite "Icon/" + toshow)
    std::shared_ptr<VexUnlockTypeData> _unlockType = std::make_shared<VexUnlockTypeData>();  // how the car can be unlocked
    std::shared_ptr<VexItemData> _nowpaint = std::make_shared<VexItemData>();  // chosen paint
    std::shared_ptr<VexItemData> _nowwheel = std::make_shared<VexItemData>();  // chosen wheel
};

}  // namespace game
