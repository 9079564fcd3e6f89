/*
 * Lets code read and change single fields of a record without depending on its class. A record
 * class inherits the interfaces of its fields and implements each pair; in the records here the
 * getter returns the member and the setter goes through the record's Assign. The interfaces have
 * no common base, so getting from one to another on the same object takes a dynamic_cast or the
 * concrete type. What a value means is up to the record, so the same interface can carry different
 * meanings.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"

// One interface per record field name: a getter and a setter of that field alone. Generic
// code (unlock panels, price checks) handles any record through the fields it needs, whatever
// the record's class. They share one header because two of the names differ only in case
// (IVexPropertyNowLevel, IVexPropertyNowlevel), which separate files could not survive on a
// case-insensitive file system.

namespace game {

// Forward declarations are enough, since only references to shared pointers of these types appear
// below. Including VexItemData.h instead would make a cycle, as that header includes this one.
class VexItemData;
class VexUnlockTypeData;

// The meaning depends on the record: the price of a VexItemData, the coin value of a
// VexGoodInfoData, or the pay per newly earned star of a VexLevelDataData. Code that treats it as
// a price must know that it holds one.
class IVexPropertyMoney {
public:
    // Virtual, as in each interface here, so that deleting a record through an interface pointer
    // destroys the whole object.
    virtual ~IVexPropertyMoney() = default;
    virtual int money() const = 0;
    virtual void set_money(int value) = 0;
};

// Not the same type as IVexPropertyNowLevel: a record that implements one does not satisfy code
// asking for the other.
class IVexPropertyNowlevel {
public:
    virtual ~IVexPropertyNowlevel() = default;
    virtual int nowlevel() const = 0;
    virtual void set_nowlevel(int value) = 0;
};

class IVexPropertyNowcar {
public:
    virtual ~IVexPropertyNowcar() = default;
    // The string getters return references, so copy the text if it must outlast the record or a
    // later set call.
    virtual const std::string& nowcar() const = 0;
    virtual void set_nowcar(const std::string& value) = 0;
};

class IVexPropertyNowScene {
public:
    virtual ~IVexPropertyNowScene() = default;
    virtual const std::string& nowScene() const = 0;
    virtual void set_nowScene(const std::string& value) = 0;
};

// Means that the player owns the item on a VexItemData, and that the level is open on a
// VexLevelDataData. The spelling matches the field name and so the save key.
class IVexPropertyIsunlcok {
public:
    virtual ~IVexPropertyIsunlcok() = default;
    virtual bool isunlcok() const = 0;
    virtual void set_isunlcok(bool value) = 0;
};

class IVexPropertyNowLanLevel {
public:
    virtual ~IVexPropertyNowLanLevel() = default;
    virtual int nowLanLevel() const = 0;
    virtual void set_nowLanLevel(int value) = 0;
};

// Its accessors differ from those of IVexPropertyNowlevel only in the capital L, so one class can
// implement both without a clash.
class IVexPropertyNowLevel {
public:
    virtual ~IVexPropertyNowLevel() = default;
    virtual int nowLevel() const = 0;
    virtual void set_nowLevel(int value) = 0;
};

// An amount apart from money(), so a record can carry both side by side.
class IVexPropertyUpDateMoney {
public:
    virtual ~IVexPropertyUpDateMoney() = default;
    virtual int upDateMoney() const = 0;
    virtual void set_upDateMoney(int value) = 0;
};

// A float, like handl, while the level and money values are int.
class IVexPropertySpeed {
public:
    virtual ~IVexPropertySpeed() = default;
    virtual float speed() const = 0;
    virtual void set_speed(float value) = 0;
};

class IVexPropertyHandl {
public:
    virtual ~IVexPropertyHandl() = default;
    virtual float handl() const = 0;
    virtual void set_handl(float value) = 0;
};

// Separate from speed(); this interface does not itself combine the two, so a reader that wants a
// sum must form it.
class IVexPropertySpeedAdd {
public:
    virtual ~IVexPropertySpeedAdd() = default;
    virtual float speedAdd() const = 0;
    virtual void set_speedAdd(float value) = 0;
};

class IVexPropertyHandlAdd {
public:
    virtual ~IVexPropertyHandlAdd() = default;
    virtual float handlAdd() const = 0;
    virtual void set_handlAdd(float value) = 0;
};

// Independent of handl(): setting one does not touch the other through these interfaces.
class IVexPropertyHandl2 {
public:
    virtual ~IVexPropertyHandl2() = default;
    virtual float handl2() const = 0;
    virtual void set_handl2(float value) = 0;
};

class IVexPropertyToshow {
public:
    virtual ~IVexPropertyToshow() = default;
    virtual const std::string& toshow() const = 0;
    virtual void set_toshow(const std::string& value) = 0;
};

// The value is another record held by shared pointer, so check it for null before use.
class IVexPropertyUnlockType {
public:
    virtual ~IVexPropertyUnlockType() = default;
    // Refers to the holder's own pointer; copy the shared_ptr to keep the object alive across a
    // later set_unlockType.
    virtual const std::shared_ptr<VexUnlockTypeData>& unlockType() const = 0;
    virtual void set_unlockType(const std::shared_ptr<VexUnlockTypeData>& value) = 0;
};

// Carries a whole item record and not just its key, so its price and colour can be read straight
// from the result.
class IVexPropertyNowpaint {
public:
    virtual ~IVexPropertyNowpaint() = default;
    virtual const std::shared_ptr<VexItemData>& nowpaint() const = 0;
    virtual void set_nowpaint(const std::shared_ptr<VexItemData>& value) = 0;
};

// Has the same type as nowpaint, so the compiler will not notice if the two are swapped.
class IVexPropertyNowwheel {
public:
    virtual ~IVexPropertyNowwheel() = default;
    virtual const std::shared_ptr<VexItemData>& nowwheel() const = 0;
    virtual void set_nowwheel(const std::shared_ptr<VexItemData>& value) = 0;
};

// On a VexItemData this is a bare texture name; the reader adds the "CarTex/" folder.
class IVexPropertyResouce {
public:
    virtual ~IVexPropertyResouce() = default;
    virtual const std::string& resouce() const = 0;
    virtual void set_resouce(const std::string& value) = 0;
};

// On a VexItemData this is a bare sprite name under "Icon/", a different folder from the one
// resouce uses.
class IVexPropertyIcon {
public:
    virtual ~IVexPropertyIcon() = default;
    virtual const std::string& icon() const = 0;
    virtual void set_icon(const std::string& value) = 0;
};

class IVexPropertyResouce_Back {
public:
    virtual ~IVexPropertyResouce_Back() = default;
    virtual const std::string& resouce_Back() const = 0;
    virtual void set_resouce_Back(const std::string& value) = 0;
};

// The getter returns a copy, so changing the result has no effect until it is passed to
// set_paintcolor.
class IVexPropertyPaintcolor {
public:
    virtual ~IVexPropertyPaintcolor() = default;
    virtual engine::Color paintcolor() const = 0;
    virtual void set_paintcolor(const engine::Color& value) = 0;
};

// Distinct from IVexPropertyMoney: VexLevelDataData implements both, and there money() is star
// pay, not a price.
class IVexPropertyUnlockMoney {
public:
    virtual ~IVexPropertyUnlockMoney() = default;
    virtual int unlockMoney() const = 0;
    virtual void set_unlockMoney(int value) = 0;
};

class IVexPropertyHp {
public:
    virtual ~IVexPropertyHp() = default;
    virtual int hp() const = 0;
    virtual void set_hp(int value) = 0;
};

// On a VexLevelDataData this is the best count reached, 0 to 3; the interface does not enforce
// that range.
class IVexPropertyNowStars {
public:
    virtual ~IVexPropertyNowStars() = default;
    virtual int nowStars() const = 0;
    virtual void set_nowStars(int value) = 0;
};

// The accessor keeps the capital T of the field name, unlike most getters here.
class IVexPropertyTargetMoney {
public:
    virtual ~IVexPropertyTargetMoney() = default;
    virtual int TargetMoney() const = 0;
    virtual void set_TargetMoney(int value) = 0;
};

// On a VexLevelDataData this is the clock's start value in seconds, not the time now left.
class IVexPropertyTime {
public:
    virtual ~IVexPropertyTime() = default;
    virtual float Time() const = 0;
    virtual void set_Time(float value) = 0;
};

// On a VexLevelDataData the star thresholds are compared with the time remaining, not the time
// used, so a higher value is harder to meet.
class IVexPropertyG3st {
public:
    virtual ~IVexPropertyG3st() = default;
    virtual float g3st() const = 0;
    virtual void set_g3st(float value) = 0;
};

class IVexPropertyG2st {
public:
    virtual ~IVexPropertyG2st() = default;
    virtual float g2st() const = 0;
    virtual void set_g2st(float value) = 0;
};

// The first star's threshold; nothing here checks its order against g2st and g3st.
class IVexPropertyG1st {
public:
    virtual ~IVexPropertyG1st() = default;
    virtual float g1st() const = 0;
    virtual void set_g1st(float value) = 0;
};

// A float, so it is not interchangeable with the int star count of nowStars.
class IVexPropertyBest {
public:
    virtual ~IVexPropertyBest() = default;
    virtual float best() const = 0;
    virtual void set_best(float value) = 0;
};

class IVexPropertyShowName {
public:
    virtual ~IVexPropertyShowName() = default;
    virtual const std::string& showName() const = 0;
    virtual void set_showName(const std::string& value) = 0;
};

class IVexPropertyBelongscene {
public:
    virtual ~IVexPropertyBelongscene() = default;
    virtual const std::string& belongscene() const = 0;
    virtual void set_belongscene(const std::string& value) = 0;
};

class IVexPropertyItemSkin {
public:
    virtual ~IVexPropertyItemSkin() = default;
    virtual int itemSkin() const = 0;
    virtual void set_itemSkin(int value) = 0;
};

class IVexPropertyLight {
public:
    virtual ~IVexPropertyLight() = default;
    virtual float light() const = 0;
    virtual void set_light(float value) = 0;
};

// In VexGoodInfoData this holds the good's name, so the text need not name a scene.
class IVexPropertySceneName {
public:
    virtual ~IVexPropertySceneName() = default;
    virtual const std::string& sceneName() const = 0;
    virtual void set_sceneName(const std::string& value) = 0;
};

class IVexPropertyViewImage {
public:
    virtual ~IVexPropertyViewImage() = default;
    virtual const std::string& viewImage() const = 0;
    virtual void set_viewImage(const std::string& value) = 0;
};

class IVexPropertyRoadTexture {
public:
    virtual ~IVexPropertyRoadTexture() = default;
    virtual const std::string& roadTexture() const = 0;
    virtual void set_roadTexture(const std::string& value) = 0;
};

class IVexPropertyCliffTexture {
public:
    virtual ~IVexPropertyCliffTexture() = default;
    virtual const std::string& cliffTexture() const = 0;
    virtual void set_cliffTexture(const std::string& value) = 0;
};

class IVexPropertyGroundTexture {
public:
    virtual ~IVexPropertyGroundTexture() = default;
    virtual const std::string& groundTexture() const = 0;
    virtual void set_groundTexture(const std::string& value) = 0;
};

class IVexPropertyTwoTexture {
public:
    virtual ~IVexPropertyTwoTexture() = default;
    virtual const std::string& twoTexture() const = 0;
    virtual void set_twoTexture(const std::string& value) = 0;
};

class IVexPropertyBottomTexture {
public:
    virtual ~IVexPropertyBottomTexture() = default;
    virtual const std::string& bottomTexture() const = 0;
    virtual void set_bottomTexture(const std::string& value) = 0;
};

class IVexPropertyInfo {
public:
    virtual ~IVexPropertyInfo() = default;
    virtual const std::string& info() const = 0;
    virtual void set_info(const std::string& value) = 0;
};

// A field of its own beside sceneName, so setting one leaves the other unchanged.
class IVexPropertySceneShowName {
public:
    virtual ~IVexPropertySceneShowName() = default;
    virtual const std::string& sceneShowName() const = 0;
    virtual void set_sceneShowName(const std::string& value) = 0;
};

class IVexPropertySpriteTexture {
public:
    virtual ~IVexPropertySpriteTexture() = default;
    virtual const std::string& spriteTexture() const = 0;
    virtual void set_spriteTexture(const std::string& value) = 0;
};

class IVexPropertyEnglishName {
public:
    virtual ~IVexPropertyEnglishName() = default;
    virtual const std::string& englishName() const = 0;
    virtual void set_englishName(const std::string& value) = 0;
};

// A settable value of each object, unlike the fixed kTypeName constant that lookups use for a
// record class.
class IVexPropertyTypeName {
public:
    virtual ~IVexPropertyTypeName() = default;
    virtual const std::string& TypeName() const = 0;
    virtual void set_TypeName(const std::string& value) = 0;
};

}  // namespace game
