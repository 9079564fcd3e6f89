/*
 * Holds one map's values in memory and gives typed access to them through small property
 * interfaces. Getters read the member alone; setters go through Assign, which compares, stores and
 * saves at once; the Reset_ methods drop the saved entry and take the table value again. A member
 * reaches the loading, saving and reset code only through its row in Fields(), so a new one needs
 * a member, a row and accessors together. Construction loads nothing: LoadFromDict fills the
 * record.
 */
#pragma once

#include <memory>
#include <span>
#include <string>

#include "shell/data/VexPropertyInterfaces.h"
#include "shell/data/VexRecord.h"

namespace game {

// A map (items "scene1" to "scene6"): unlock, price, scenery look and texts.
class VexSceneDataData final : public VexRecord<VexSceneDataData>,
                               public IVexPropertyIsunlcok,
                               public IVexPropertySceneName,
                               public IVexPropertyMoney,
                               public IVexPropertyViewImage,
                               public IVexPropertyRoadTexture,
                               public IVexPropertyCliffTexture,
                               public IVexPropertyGroundTexture,
                               public IVexPropertyTwoTexture,
                               public IVexPropertyBottomTexture,
                               public IVexPropertyItemSkin,
                               public IVexPropertyLight,
                               public IVexPropertyInfo,
                               public IVexPropertySceneShowName {
public:
    // VexRecord's error message needs this name, and the explicit instantiation compiles that code
    // even though this class has no reference fields.
    static constexpr const char* kTypeName = "VexSceneDataData";

    // Gives a blank record with an empty key, whose setters change memory but save nothing.
    VexSceneDataData() = default;
    explicit VexSceneDataData(std::string key) : VexRecord(std::move(key)) {}

    bool isunlcok() const override { return _isunlcok; }
    // On scene2 with the flag false, passing true writes the int 1 under scene2_isunlcok; passing
    // true again finds no change and writes nothing.
    void set_isunlcok(bool value) override { Assign(&VexSceneDataData::_isunlcok, value); }
    // The reference is to the member itself, so its text changes with the setter or a reload, and
    // it ends with the record; copy the string to keep it.
    const std::string& sceneName() const override { return _sceneName; }
    void set_sceneName(const std::string& value) override { Assign(&VexSceneDataData::_sceneName, value); }
    int money() const override { return _money; }
    void set_money(int value) override { Assign(&VexSceneDataData::_money, value); }
    const std::string& viewImage() const override { return _viewImage; }
    void set_viewImage(const std::string& value) override { Assign(&VexSceneDataData::_viewImage, value); }
    const std::string& roadTexture() const override { return _roadTexture; }
    void set_roadTexture(const std::string& value) override { Assign(&VexSceneDataData::_roadTexture, value); }
    const std::string& cliffTexture() const override { return _cliffTexture; }
    void set_cliffTexture(const std::string& value) override { Assign(&VexSceneDataData::_cliffTexture, value); }
    const std::string& groundTexture() const override { return _groundTexture; }
    void set_groundTexture(const std::string& value) override { Assign(&VexSceneDataData::_groundTexture, value); }
    const std::string& twoTexture() const override { return _twoTexture; }
    void set_twoTexture(const std::string& value) override { Assign(&VexSceneDataData::_twoTexture, value); }
    const std::string& bottomTexture() const override { return _bottomTexture; }
    void set_bottomTexture(const std::string& value) override { Assign(&VexSceneDataData::_bottomTexture, value); }
    int itemSkin() const override { return _itemSkin; }
    void set_itemSkin(int value) override { Assign(&VexSceneDataData::_itemSkin, value); }
    float light() const override { return _light; }
    // Assign deduces one type from both the member and the argument, so the parameter must be
    // exactly float. The comparison is exact: the smallest difference counts as a change and is
    // saved.
    void set_light(float value) override { Assign(&VexSceneDataData::_light, value); }
    const std::string& info() const override { return _info; }
    void set_info(const std::string& value) override { Assign(&VexSceneDataData::_info, value); }
    const std::string& sceneShowName() const override { return _sceneShowName; }
    void set_sceneShowName(const std::string& value) override { Assign(&VexSceneDataData::_sceneShowName, value); }

    // Deleting the saved entry discards an unlock made through the setter; the flag is then
    // whatever the table item says, or false if it says nothing.
    void Reset_isunlcok() { ResetField(&VexSceneDataData::_isunlcok); }
    void Reset_money() { ResetField(&VexSceneDataData::_money); }
    void Reset_itemSkin() { ResetField(&VexSceneDataData::_itemSkin); }
    void Reset_light() { ResetField(&VexSceneDataData::_light); }
    void Reset_sceneName() { ResetField(&VexSceneDataData::_sceneName); }
    void Reset_viewImage() { ResetField(&VexSceneDataData::_viewImage); }
    void Reset_roadTexture() { ResetField(&VexSceneDataData::_roadTexture); }
    void Reset_cliffTexture() { ResetField(&VexSceneDataData::_cliffTexture); }
    void Reset_groundTexture() { ResetField(&VexSceneDataData::_groundTexture); }
    void Reset_twoTexture() { ResetField(&VexSceneDataData::_twoTexture); }
    void Reset_bottomTexture() { ResetField(&VexSceneDataData::_bottomTexture); }
    void Reset_info() { ResetField(&VexSceneDataData::_info); }
    void Reset_sceneShowName() { ResetField(&VexSceneDataData::_sceneShowName); }

    // The field table, in declaration order.
    static std::span<const VexField<VexSceneDataData>> Fields();

private:
    // These initial values stay in place when a record is loaded with neither a table item nor
    // saved entries. Privacy is checked where a member pointer is formed, which is inside this
    // class, so VexRecord can use the members through such pointers without being a friend.
    bool _isunlcok = false;  // the map is unlocked
    int _money = 0;  // price in coins
    int _itemSkin = 0;  // scenery skin index
    float _light = 0.0f;  // intensity of the map's directional light
    std::string _sceneName;  // not read by the game
    std::string _viewImage;  // preview sprite name (resource "Icon/" + viewImage)
    std::string _roadTexture;  // texture resource path of the road material
    std::string _cliffTexture;  // texture resource path of the cliff material
    std::string _groundTexture;  // texture resource path of the ground material
    std::string _twoTexture;  // texture resource path of the second ground material
    std::string _bottomTexture;  // texture resource path of the bottom material
    std::string _info;  // description text
    std::string _sceneShowName;  // display name
};

}  // namespace game
