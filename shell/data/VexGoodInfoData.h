/*
 * Defines the record of one good: four plain values that generic code can reach through property
 * interfaces. Getters return the members directly, while setters and Reset_ methods hand a member
 * pointer to the VexRecord base. The same member pointers appear in the Fields table, which drives
 * loading and saving. A new field therefore needs a member, a table row, accessors and a reset
 * together.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "shell/data/VexPropertyInterfaces.h"
#include "shell/data/VexRecord.h"

namespace game {

// A good sold in the goods missions (items "good1" to "good10").
class VexGoodInfoData final : public VexRecord<VexGoodInfoData>,
                              public IVexPropertySceneName,
                              public IVexPropertyMoney,
                              public IVexPropertySpriteTexture,
                              public IVexPropertyEnglishName {
public:
    // Used in lookup error lines and cut down by VexDataExtensions to the schema "GoodInfo", so
    // changing it changes which key list is read.
    static constexpr const char* kTypeName = "VexGoodInfoData";

    // Needed by TryGetRecord, which makes a blank record and fills it afterwards.
    VexGoodInfoData() = default;
    explicit VexGoodInfoData(std::string key) : VexRecord(std::move(key)) {}

    const std::string& sceneName() const override { return _sceneName; }
    // Changes go through Assign, not straight into the member, so that the base class handles
    // them.
    void set_sceneName(const std::string& value) override { Assign(&VexGoodInfoData::_sceneName, value); }
    int money() const override { return _money; }
    void set_money(int value) override { Assign(&VexGoodInfoData::_money, value); }
    const std::string& spriteTexture() const override { return _spriteTexture; }
    void set_spriteTexture(const std::string& value) override { Assign(&VexGoodInfoData::_spriteTexture, value); }
    const std::string& englishName() const override { return _englishName; }
    void set_englishName(const std::string& value) override { Assign(&VexGoodInfoData::_englishName, value); }

    void Reset_money() { ResetField(&VexGoodInfoData::_money); }
    void Reset_sceneName() { ResetField(&VexGoodInfoData::_sceneName); }
    void Reset_spriteTexture() { ResetField(&VexGoodInfoData::_spriteTexture); }
    void Reset_englishName() { ResetField(&VexGoodInfoData::_englishName); }

    // The field table, in declaration order.
    static std::span<const VexField<VexGoodInfoData>> Fields();

private:
    int _money = 0;  // coin value
    std::string _sceneName;  // the good's name
    std::string _spriteTexture;  // not read by the game
    std::string _englishName;  // not read by the game
};

}  // namespace game
