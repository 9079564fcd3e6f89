/*
 * Describes the components of the selling level to the type registry, giving each its name, base
 * type, fields and callable methods. The registry finds types by these strings, so a string has to
 * change together with whatever refers to it. The call only adds descriptions; it creates no
 * component and reads no level state.
 */
#include "levels/selling/SellingTypes.h"

#include "levels/parking/EasyParkTrigger.h"
#include "levels/selling/GoodItem.h"
#include "levels/selling/GoodSoldNode.h"
#include "levels/selling/GoodTriger.h"
#include "levels/selling/SellGoodMission.h"
#include "levels/selling/SellGoodsUICtrl.h"
#include "levels/selling/SellLevelMission.h"
#include "levels/selling/SellMissionChanger.h"
#include "levels/selling/TopToSell.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"

namespace game {

void RegisterSellingTypes(engine::TypeRegistry& registry) {
    // FixedToGround is registered beside the data so that the editor command can be reached by
    // name.
    registry.Type<SellMissionChanger>("SellMissionChanger")
        .Base<engine::Behaviour>()
        .Field("good", &SellMissionChanger::good)
        .Method("FixedToGround", &SellMissionChanger::FixedToGround);
    // The strings repeat the member names exactly, odd spellings such as "parkTriger" and
    // "geteffect" included; correcting only the string would part it from the data that uses it.
    registry.Type<SellGoodMission>("SellGoodMission")
        .Base<engine::Behaviour>()
        .Field("step", &SellGoodMission::step)
        .Field("good", &SellGoodMission::good)
        .Field("goodName", &SellGoodMission::goodName)
        .Field("isOver", &SellGoodMission::isOver)
        .Field("geteffect", &SellGoodMission::geteffect)
        .Field("peopleList", &SellGoodMission::peopleList)
        .Field("people", &SellGoodMission::people)
        .Field("getTarget", &SellGoodMission::getTarget)
        .Field("skins", &SellGoodMission::skins)
        .Field("flist", &SellGoodMission::flist)
        .Field("happyFaceSprite", &SellGoodMission::happyFaceSprite)
        .Field("sadFaceSprite", &SellGoodMission::sadFaceSprite)
        .Field("peopleThink", &SellGoodMission::peopleThink)
        .Field("parkTriger", &SellGoodMission::parkTriger)
        .Field("cartarget", &SellGoodMission::cartarget)
        .Method("SetGetGood", &SellGoodMission::SetGetGood)
        .Method("SetNoGetGood", &SellGoodMission::SetNoGetGood);
    // The static single is left out because Awake sets it at run time. nowIndex is registered, so
    // a level may begin at a customer other than the first.
    registry.Type<SellLevelMission>("SellLevelMission")
        .Base<engine::Behaviour>()
        .Field("list", &SellLevelMission::list)
        .Field("nowIndex", &SellLevelMission::nowIndex)
        .Method("ChangeNextMission", &SellLevelMission::ChangeNextMission);
    registry.Type<GoodItem>("GoodItem")
        .Base<engine::Behaviour>()
        .Field("key", &GoodItem::key)
        .Field("money", &GoodItem::money);
    registry.Type<GoodTriger>("GoodTriger")
        .Base<engine::Behaviour>()
        .Field("goods", &GoodTriger::goods)
        .Field("noGoodTime", &GoodTriger::noGoodTime)
        .Field("isOver", &GoodTriger::isOver);
    // The private thrown_ flag is not registered, so it begins as false on a new button and is
    // changed only by the class itself.
    registry.Type<SellGoodsUICtrl>("SellGoodsUICtrl")
        .Base<engine::Behaviour>()
        .Field("goodTriger", &SellGoodsUICtrl::goodTriger)
        .Field("goods", &SellGoodsUICtrl::goods)
        .Field("mission", &SellGoodsUICtrl::mission)
        .Field("tip", &SellGoodsUICtrl::tip)
        .Field("arrows", &SellGoodsUICtrl::arrows)
        .Field("outTime", &SellGoodsUICtrl::outTime)
        .Method("OnBuy", &SellGoodsUICtrl::OnBuy);
    registry.Type<TopToSell>("TopToSell").Base<engine::Behaviour>().Field("obj", &TopToSell::obj);
    // The base here is MissionNode, not engine::Behaviour as for the other types, and only the
    // method SellOK is added to it.
    registry.Type<GoodSoldNode>("GoodSoldNode").Base<MissionNode>().Method("SellOK", &GoodSoldNode::SellOK);
}

}  // namespace game
