#pragma once

#include <memory>
#include <span>
#include <string>

#include "shell/data/VexPropertyInterfaces.h"
#include "shell/data/VexRecord.h"

namespace game {

// A level (items "level1" to "level40"): unlock, best stars, star pay, clock and star thresholds.
class VexLevelDataData final : public VexRecord<VexLevelDataData>,
                               public IVexPropertyIsunlcok,
                               public IVexPropertyShowName,
                               public IVexPropertyBelongscene,
                               public IVexPropertyUnlockMoney,
                               public IVexPropertyTime,
                               public IVexPropertyG3st,
                               public IVexPropertyG2st,
                               public IVexPropertyG1st,
                               public IVexPropertyHp,
                               public IVexPropertyNowStars,
                               public IVexPropertyMoney,
                               public IVexPropertyBest,
                               public IVexPropertyTargetMoney {
public:
    static constexpr const char* kTypeName = "VexLevelDataData";

    VexLevelDataData() = default;
    explicit VexLevelDataData(std::string key) : VexRecord(std::move(key)) {}

    bool isunlcok() const override { return _isunlcok; }
    void set_isunlcok(bool value) override { Assign(&VexLevelDataData::_isunlcok, value); }
    const std::string& showName() const override { return _showName; }
    void set_showName(const std::string& value) override { Assign(&VexLevelDataData::_showName, value); }
    const std::string& belongscene() const override { return _belongscene; }
    void set_belongscene(const std::string& value) override { Assign(&VexLevelDataData::_belongscene, value); }
    int unlockMoney() const override { return _unlockMoney; }
    void set_unlockMoney(int value) override { Assign(&VexLevelDataData::_unlockMoney, value); }
    float Time() const override { return _Time; }
    void set_Time(float value) override { Assign(&VexLevelDataData::_Time, value); }
    float g3st() const override { return _g3st; }
    void set_g3st(float value) override { Assign(&VexLevelDataData::_g3st, value); }
    float g2st() const override { return _g2st; }
    void set_g2st(float value) override { Assign(&VexLevelDataData::_g2st, value); }
    float g1st() const override { return _g1st; }
    void set_g1st(float value) override { Assign(&VexLevelDataData::_g1st, value); }
    int hp() const override { return _hp; }
    void set_hp(int value) override { Assign(&VexLevelDataData::_hp, value); }
    int nowStars() const override { return _nowStars; }
    void set_nowStars(int value) override { Assign(&VexLevelDataData::_nowStars, value); }
    int money() const override { return _money; }
    void set_money(int value) override { Assign(&VexLevelDataData::_money, value); }
    float best() const override { return _best; }
    void set_best(float value) override { Assign(&VexLevelDataData::_best, value); }
    int TargetMoney() const override { return _TargetMoney; }
    void set_TargetMoney(int value) override { Assign(&VexLevelDataData::_TargetMoney, value); }

    void Reset_isunlcok() { ResetField(&VexLevelDataData::_isunlcok); }
    void Reset_unlockMoney() { ResetField(&VexLevelDataData::_unlockMoney); }
    void Reset_hp() { ResetField(&VexLevelDataData::_hp); }
    void Reset_nowStars() { ResetField(&VexLevelDataData::_nowStars); }
    void Reset_money() { ResetField(&VexLevelDataData::_money); }
    void Reset_TargetMoney() { ResetField(&VexLevelDataData::_TargetMoney); }
    void Reset_Time() { ResetField(&VexLevelDataData::_Time); }
    void Reset_g3st() { ResetField(&VexLevelDataData::_g3st); }
    void Reset_g2st() { ResetField(&VexLevelDataData::_g2st); }
    void Reset_g1st() { ResetField(&VexLevelDataData::_g1st); }
    void Reset_best() { ResetField(&VexLevelDataData::_best); }
    void Reset_showName() { ResetField(&VexLevelDataData::_showName); }
    void Reset_belongscene() { ResetField(&VexLevelDataData::_belongscene); }

    // The field table, in declaration order.
    static std::span<const VexField<VexLevelDataData>> Fields();

private:
    bool _isunlcok = false;  // the level is unlocked
    int _unlockMoney = 0;  // not read by the game
    int _hp = 0;  // not read by the game
    int _nowStars = 0;  // best star count reached, 0 to 3
    int _money = 0;  // coins paid for each newly earned star
    int _TargetMoney = 0;  // not read by the game
    float _Time = 0.0f;  // start value of the level clock, seconds
    float _g3st = 0.0f;  // remaining time above which the third star is earned
    float _g2st = 0.0f;  // remaining time above which the second star is earned
    float _g1st = 0.0f;  // remaining time above which the first star is earned
    float _best = 0.0f;  // not read by the game
    std::string _showName;  // not read by the game
    std::string _belongscene;  // not read by the game
};

}  // namespace game
