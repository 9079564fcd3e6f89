#pragma once

#include <memory>
#include <span>
#include <string>

#include "shell/data/VexPropertyInterfaces.h"
#include "shell/data/VexRecord.h"

namespace game {

// The player's progress (the one item "UserData"): coins, current level, chosen car and map.
class VexUserDataData final : public VexRecord<VexUserDataData>,
                              public IVexPropertyMoney,
                              public IVexPropertyNowlevel,
                              public IVexPropertyNowcar,
                              public IVexPropertyNowScene {
public:
    static constexpr const char* kTypeName = "VexUserDataData";

    VexUserDataData() = default;
    explicit VexUserDataData(std::string key) : VexRecord(std::move(key)) {}

    int money() const override { return _money; }
    void set_money(int value) override { Assign(&VexUserDataData::_money, value); }
    int nowlevel() const override { return _nowlevel; }
    void set_nowlevel(int value) override { Assign(&VexUserDataData::_nowlevel, value); }
    const std::string& nowcar() const override { return _nowcar; }
    void set_nowcar(const std::string& value) override { Assign(&VexUserDataData::_nowcar, value); }
    const std::string& nowScene() const override { return _nowScene; }
    void set_nowScene(const std::string& value) override { Assign(&VexUserDataData::_nowScene, value); }

    void Reset_money() { ResetField(&VexUserDataData::_money); }
    void Reset_nowlevel() { ResetField(&VexUserDataData::_nowlevel); }
    void Reset_nowcar() { ResetField(&VexUserDataData::_nowcar); }
    void Reset_nowScene() { ResetField(&VexUserDataData::_nowScene); }

    // The field table, in declaration order.
    static std::span<const VexField<VexUserDataData>> Fields();

private:
    int _money = 0;  // coin balance
    int _nowlevel = 0;  // current level number n; its record is "level" + n
    std::string _nowcar;  // item key of the chosen car
    std::string _nowScene;  // item key of the chosen map
};

}  // namespace game
