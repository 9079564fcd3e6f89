/*
 * Enters the level types in the engine's type registry, so that these classes, their fields and
 * their methods can be reached by text name. One public function runs a set of file-local helpers,
 * each taking one group of classes, and then the register functions of five subfolders. An entry
 * pairs a text with a C++ type or member pointer: the compiler checks the pointer, but nothing
 * here checks the text. Where a base and its derived class are both entered in this file, the base
 * comes first. The last step gives the vehicles a query on the running rule, which does its work
 * after registration.
 */
#include "levels/LevelTypes.h"

#include "levels/joints/JointTypes.h"
#include "levels/mapchoice/MapChoiceTypes.h"
#include "levels/plantation/PlantationTypes.h"
#include "levels/props/PropTypes.h"
#include "levels/selling/SellingTypes.h"

#include "platform/core/TypeRegistry.h"
#include "levels/parking/AnimatonChangeLoader.h"
#include "levels/rule/CameraSpcData.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/parking/CarParkTrigger.h"
#include "levels/rule/CarParkUICtrl.h"
#include "levels/rule/DeadZone.h"
#include "levels/parking/DinosaurCarContral.h"
#include "levels/parking/DinosaurCarParkNode.h"
#include "levels/nodes/EasyPrefabNode.h"
#include "levels/rule/FreshCarColliders.h"
#include "levels/rule/LightButton.h"
#include "levels/parking/LoaderCar.h"
#include "levels/parking/SetCarPositionNode.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TruckTrailer.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Toggle.h"
#include "ui/controls/TwoStateButton.h"
#include "vehicles/LevelRuleQuery.h"
#include "levels/selling/FruitsBar.h"
#include "levels/selling/FruitsIcon.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/look/PartyBus.h"
#include "levels/nodes/EndTriger.h"
#include "levels/nodes/GuidePointNode.h"
#include "levels/rule/InGameMission.h"
#include "levels/select/LevelBtn.h"
#include "levels/rule/LevelCreator.h"
#include "levels/select/LevelIcon.h"
#include "levels/select/LevelListMaker.h"
#include "levels/select/LevelPanel.h"
#include "levels/select/LevelSelect.h"
#include "levels/minimap/MiniMap.h"
#include "levels/minimap/MiniMapPoint.h"
#include "levels/select/SelectType1.h"
#include "levels/minimap/MissionArrow.h"
#include "levels/nodes/NoUseNode.h"
#include "levels/nodes/NodeCalculate.h"
#include "levels/nodes/NodeStart.h"
#include "levels/nodes/OutSideTriger.h"
#include "levels/parking/BusParkMission.h"
#include "platform/anim/Animation.h"
#include "vehicles/goods/TranslateToTarget.h"
#include "levels/parking/BusRoadInfo.h"
#include "levels/parking/CarriedGoodInfo.h"
#include "levels/parking/CarrierPerson.h"
#include "levels/parking/CarryMission.h"
#include "levels/parking/DancePeople.h"
#include "levels/parking/EasyParkTrigger.h"
#include "levels/parking/ParkArea.h"
#include "levels/parking/ParkArea_Carry.h"
#include "levels/parking/ParkInfo.h"
#include "levels/parking/ParkTriger.h"
#include "levels/parking/RandomGood.h"
#include "levels/nodes/SuccessNode.h"
#include "levels/nodes/TriggerTipNode.h"

namespace game {
namespace {

// Plain data goes through Record and names no base, while components go through Type and state
// theirs. This helper and the ones below sit in an unnamed namespace, so other source files can
// reach them only by way of RegisterLevelTypes.
void RegisterNodeTrees(engine::TypeRegistry& registry) {
    // Name has a capital here, whereas EasyPrefabNodeData below has a small name. Each text
    // follows its own struct, so the two must not be brought to one spelling.
    registry.Record<EasyPrefabsStringData>("EasyPrefabsStringData")
        .Field("Name", &EasyPrefabsStringData::Name)
        .Field("type", &EasyPrefabsStringData::type)
        .Field("value", &EasyPrefabsStringData::value);
    // isFirsrOfChild is spelt alike in the text and in the struct. Changing the text alone would
    // still compile, but a lookup under the old text would then no longer find the field.
    registry.Record<EasyPrefabNodeData>("EasyPrefabNodeData")
        .Field("name", &EasyPrefabNodeData::name)
        .Field("position", &EasyPrefabNodeData::position)
        .Field("angle", &EasyPrefabNodeData::angle)
        .Field("scale", &EasyPrefabNodeData::scale)
        .Field("depth", &EasyPrefabNodeData::depth)
        .Field("prefab", &EasyPrefabNodeData::prefab)
        .Field("exData", &EasyPrefabNodeData::exData)
        .Field("isFirsrOfChild", &EasyPrefabNodeData::isFirsrOfChild);
    // Field takes pointers to data members and Method takes pointers to member functions. So
    // nodeList and the other fields can be read or set by name, while LoadAsset, CleanNodes,
    // GetNowData and FreashAssetName can be called by name.
    registry.Type<EasyPrefabNode>("EasyPrefabNode")
        .Base<engine::Behaviour>()
        .Field("assetName", &EasyPrefabNode::assetName)
        .Field("tag1", &EasyPrefabNode::tag1)
        .Field("tag2", &EasyPrefabNode::tag2)
        .Field("tag3", &EasyPrefabNode::tag3)
        .Field("CreatBySelf", &EasyPrefabNode::CreatBySelf)
        .Field("AutoCreat", &EasyPrefabNode::AutoCreat)
        .Field("nodeList", &EasyPrefabNode::nodeList)
        .Method("LoadAsset", &EasyPrefabNode::LoadAsset)
        .Method("CleanNodes", &EasyPrefabNode::CleanNodes)
        .Method("GetNowData", &EasyPrefabNode::GetNowData)
        .Method("FreashAssetName", &EasyPrefabNode::FreashAssetName);
}

// Follows the inheritance chain downwards: EasyPrefabExData, MissionNode, TipNode, TriggerTipNode,
// each naming the one before as its base. RegisterCarNodes builds more types on MissionNode, so
// this helper has to stay ahead of it if the base is to be entered first.
void RegisterMissionNodes(engine::TypeRegistry& registry) {
    // Root of the mission chain. dataList and GetExData are entered here once; MissionNode and its
    // descendants come to them through their Base links instead of listing them again.
    registry.Type<EasyPrefabExData>("EasyPrefabExData")
        .Base<engine::Behaviour>()
        .Field("dataList", &EasyPrefabExData::dataList)
        .Method("GetExData", &EasyPrefabExData::GetExData);
    // The numbers are written by hand and not taken from the C++ enum, so a change to one must be
    // made in the other. As entered, JUMP stands for 2, and 1 stands for BACK. The dotted text is
    // the registry's name for an enum nested in MissionNode.
    registry.Enum<MissionNode::JumpType>("MissionNode.JumpType", {{"NEXT", 0}, {"BACK", 1}, {"JUMP", 2}});
    // Names EasyPrefabExData as its base, so a MissionNode is a Behaviour at one remove. Without
    // that link the node types below would lose their registered way to dataList.
    registry.Type<MissionNode>("MissionNode")
        .Base<EasyPrefabExData>()
        .Field("isParent", &MissionNode::isParent)
        .Field("isParallel", &MissionNode::isParallel)
        .Field("isAutoComplete", &MissionNode::isAutoComplete)
        .Field("isCompleteParent", &MissionNode::isCompleteParent)
        .Field("nodeName", &MissionNode::nodeName)
        .Field("isActive", &MissionNode::isActive)
        .Field("jumpType", &MissionNode::jumpType)
        .Field("JumpTo", &MissionNode::JumpTo)
        .Method("MissionInit", &MissionNode::MissionInit)
        .Method("MissionStart", &MissionNode::MissionStart)
        .Method("MissionComplete", &MissionNode::MissionComplete)
        .Method("MissionJump", &MissionNode::MissionJump);
    // NodeStart enters no members of its own. The entry still counts: it makes the type known by
    // name and ties it to MissionNode, whose fields and methods then apply to it.
    registry.Type<NodeStart>("NodeStart").Base<MissionNode>();
    registry.Type<NoUseNode>("NoUseNode").Base<MissionNode>();
    // A field added to SuccessNode in C++ stays unknown to the registry until a Field call is
    // chained on here, and the compiler gives no warning about it.
    registry.Type<SuccessNode>("SuccessNode").Base<MissionNode>();
    // readOver is a data member and ReadOver a member function. The case of the first letter is
    // all that tells them apart, so neither text may be changed to match the other.
    registry.Type<TipNode>("TipNode")
        .Base<MissionNode>()
        .Field("tip", &TipNode::tip)
        .Field("delayTime", &TipNode::delayTime)
        .Field("readOver", &TipNode::readOver)
        .Method("ShowTip", &TipNode::ShowTip)
        .Method("ReadOver", &TipNode::ReadOver);
    // ShowTip is entered for TipNode and again here, with the pointer taken through
    // TriggerTipNode, so this type has its own entry under the same text. tip, delayTime and
    // readOver are not repeated and come from the base.
    registry.Type<TriggerTipNode>("TriggerTipNode")
        .Base<TipNode>()
        .Field("areaTrigger", &TriggerTipNode::areaTrigger)
        .Field("DoOnce", &TriggerTipNode::DoOnce)
        .Method("ShowTip", &TriggerTipNode::ShowTip);
    // Built on MissionNode directly and not on TipNode, so view and isOther come without any of
    // the tip entries.
    registry.Type<GuidePointNode>("GuidePointNode")
        .Base<MissionNode>()
        .Field("view", &GuidePointNode::view)
        .Field("isOther", &GuidePointNode::isOther);
    // Unlike the node types above, EndTriger and OutSideTriger have Behaviour as their base, so
    // the registry gives them no mission fields or methods. Both are entered by name and base
    // alone.
    registry.Type<EndTriger>("EndTriger").Base<engine::Behaviour>();
    registry.Type<OutSideTriger>("OutSideTriger").Base<engine::Behaviour>();
    // In spite of its name this is not a MissionNode: its registered base is Behaviour, so
    // MissionStart and the like do not apply to it. Note the small t in othertarget beside the
    // capital one in mainTarget.
    registry.Type<InGameMission>("InGameMission")
        .Base<engine::Behaviour>()
        .Field("mainTarget", &InGameMission::mainTarget)
        .Field("othertarget", &InGameMission::othertarget)
        .Field("missionInfos", &InGameMission::missionInfos)
        .Field("isInCanNotHitTrigger", &InGameMission::isInCanNotHitTrigger)
        .Field("npcHitTimes", &InGameMission::npcHitTimes)
        .Field("totalHitTimes", &InGameMission::totalHitTimes)
        .Field("point1", &InGameMission::point1)
        .Field("point2", &InGameMission::point2)
        .Method("AddNpcHit", &InGameMission::AddNpcHit)
        .Method("AddHit", &InGameMission::AddHit);
    // Also outside the mission chain, although its name has the word Node in it. SumNode and
    // NodeChange are passed as member pointers, so a change to their signatures must remain one
    // that the registry's Method call accepts.
    registry.Type<NodeCalculate>("NodeCalculate")
        .Base<engine::Behaviour>()
        .Field("sum", &NodeCalculate::sum)
        .Field("currnum", &NodeCalculate::currnum)
        .Field("showtext", &NodeCalculate::showtext)
        .Method("SumNode", &NodeCalculate::SumNode)
        .Method("NodeChange", &NodeCalculate::NodeChange);
}

// None of the classes here is a base of another, so inheritance does not fix their order. The enum
// simply comes before the class it is nested in.
void RegisterMapAndArrow(engine::TypeRegistry& registry) {
    // As with MissionNode.JumpType the values are set by hand: Player is 0 and Other is 1. A third
    // kind added to the C++ enum needs its own pair here, or it has no name in the registry.
    registry.Enum<MiniMapPoint::MiniPointType>("MiniMapPoint.MiniPointType", {{"Player", 0}, {"Other", 1}});
    // Data only: no method of a point is entered for calls by name. pointSptite is the member's
    // own spelling.
    registry.Type<MiniMapPoint>("MiniMapPoint")
        .Base<engine::Behaviour>()
        .Field("type", &MiniMapPoint::type)
        .Field("pointSptite", &MiniMapPoint::pointSptite)
        .Field("inMiniMapUI", &MiniMapPoint::inMiniMapUI)
        .Field("uiColor", &MiniMapPoint::uiColor)
        .Field("alwaysShow", &MiniMapPoint::alwaysShow)
        .Field("width", &MiniMapPoint::width)
        .Field("height", &MiniMapPoint::height);
    // rectTransform is spelt this way here, but the similar entry of SelectType1 is rectTransfrom.
    // Each text matches its own class, so search for both when changing either.
    registry.Type<MiniMap>("MiniMap")
        .Base<engine::Behaviour>()
        .Field("points", &MiniMap::points)
        .Field("limits", &MiniMap::limits)
        .Field("map", &MiniMap::map)
        .Field("center", &MiniMap::center)
        .Field("scale", &MiniMap::scale)
        .Field("centeroffset", &MiniMap::centeroffset)
        .Field("followPlayer", &MiniMap::followPlayer)
        .Field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer)
        .Field("useRange", &MiniMap::useRange)
        .Field("range", &MiniMap::range)
        .Field("rectTransform", &MiniMap::rectTransform);
    // point and point2, like value1 and value2, are separate members and not elements of a list,
    // so a further one would need its own Field call.
    registry.Type<MissionArrow>("MissionArrow")
        .Base<engine::Behaviour>()
        .Field("target", &MissionArrow::target)
        .Field("lookTarget", &MissionArrow::lookTarget)
        .Field("angleOffset", &MissionArrow::angleOffset)
        .Field("value1", &MissionArrow::value1)
        .Field("value2", &MissionArrow::value2)
        .Field("show", &MissionArrow::show)
        .Field("arrowMat", &MissionArrow::arrowMat)
        .Field("point", &MissionArrow::point)
        .Field("point2", &MissionArrow::point2);
}

// The types here do not share one base: SelectType1 goes to PageSelect and LevelPanel to a widget
// class, while the others go straight to Behaviour. Check the base before moving an entry or
// copying one as a pattern.
void RegisterLevelSelect(engine::TypeRegistry& registry) {
    // freashPosition is a field and FreashPosition a method, again told apart by case alone. The
    // field is entered with Field and the method with Method, and the two pointers cannot trade
    // places.
    registry.Type<LevelListMaker>("LevelListMaker")
        .Base<engine::Behaviour>()
        .Field("copyLevel", &LevelListMaker::copyLevel)
        .Field("pagebg", &LevelListMaker::pagebg)
        .Field("tileX", &LevelListMaker::tileX)
        .Field("tileY", &LevelListMaker::tileY)
        .Field("tileXDistance", &LevelListMaker::tileXDistance)
        .Field("tileYDistance", &LevelListMaker::tileYDistance)
        .Field("pageDistance", &LevelListMaker::pageDistance)
        .Field("makeNumber", &LevelListMaker::makeNumber)
        .Field("positionOffset", &LevelListMaker::positionOffset)
        .Field("useYDir", &LevelListMaker::useYDir)
        .Field("autoMaker", &LevelListMaker::autoMaker)
        .Field("freashPosition", &LevelListMaker::freashPosition)
        .Field("list", &LevelListMaker::list)
        .Method("FreashPosition", &LevelListMaker::FreashPosition);
    // star and stars are different members one letter apart. onNext begins with a small letter
    // where OnClick has a capital, so a button set up with the text OnNext would not be using this
    // name.
    registry.Type<LevelIcon>("LevelIcon")
        .Base<engine::Behaviour>()
        .Field("levelText", &LevelIcon::levelText)
        .Field("lockimage", &LevelIcon::lockimage)
        .Field("stars", &LevelIcon::stars)
        .Field("star", &LevelIcon::star)
        .Field("level", &LevelIcon::level)
        .Field("starCount", &LevelIcon::starCount)
        .Field("islock", &LevelIcon::islock)
        .Method("SetLock", &LevelIcon::SetLock)
        .Method("SetUnLock", &LevelIcon::SetUnLock)
        .Method("OnClick", &LevelIcon::OnClick)
        .Method("onNext", &LevelIcon::onNext);
    // pageDistance is a field of LevelListMaker as well, but there it belongs to an unrelated
    // class. Renaming one entry leaves the other as it is.
    registry.Type<SelectType1>("SelectType1")
        .Base<PageSelect>()
        .Field("rectTransfrom", &SelectType1::rectTransfrom)
        .Field("moveX", &SelectType1::moveX)
        .Field("moveY", &SelectType1::moveY)
        .Field("fixLimit", &SelectType1::fixLimit)
        .Field("pageDistance", &SelectType1::pageDistance)
        .Field("moveScale", &SelectType1::moveScale)
        .Field("moveSpeed", &SelectType1::moveSpeed)
        .Field("movePageByDragSpeed", &SelectType1::movePageByDragSpeed)
        .Field("screenScale", &SelectType1::screenScale)
        .Field("oldAnchoredPosition", &SelectType1::oldAnchoredPosition)
        .Field("vec", &SelectType1::vec)
        .Field("oldPage", &SelectType1::oldPage)
        .Field("draging", &SelectType1::draging);
    registry.Type<LevelSelect>("LevelSelect")
        .Base<engine::Behaviour>()
        .Field("maker", &LevelSelect::maker)
        .Field("pageSelect", &LevelSelect::pageSelect)
        .Method("Back", &LevelSelect::Back);
    // LevelClick is the sole member entered. A method listed here can be called by its text, so
    // finding no C++ call to it is not enough reason to remove it.
    registry.Type<LevelBtn>("LevelBtn").Base<engine::Behaviour>().Method("LevelClick", &LevelBtn::LevelClick);
    // OnClose is taken through LevelPanel, so the pointer holds whether the class defines the
    // method itself or inherits it from its widget base.
    registry.Type<LevelPanel>("LevelPanel").Base<Tessaly::Widget::Widget>().Method("OnClose", &LevelPanel::OnClose);
    // The method's text is CreartLevel, as in the class. A caller that writes CreateLevel asks for
    // a name that is not entered here.
    registry.Type<LevelCreator>("LevelCreator")
        .Base<engine::Behaviour>()
        .Field("missionlist", &LevelCreator::missionlist)
        .Field("finallist", &LevelCreator::finallist)
        .Field("startpoint", &LevelCreator::startpoint)
        .Field("number", &LevelCreator::number)
        .Method("CreartLevel", &LevelCreator::CreartLevel);
}

// Six types with fields and no methods. Each derives straight from Behaviour, even where names and
// fields agree, so each list has to be complete in itself.
void RegisterParking(engine::TypeRegistry& registry) {
    // Not to be confused with EasyParkTrigger below, which also has a target field: this class is
    // spelt with one g, that one with two.
    registry.Type<ParkTriger>("ParkTriger")
        .Base<engine::Behaviour>()
        .Field("hitCount", &ParkTriger::hitCount)
        .Field("target", &ParkTriger::target);
    registry.Type<ParkInfo>("ParkInfo").Base<engine::Behaviour>().Field("bar", &ParkInfo::bar);
    // ParkCompleteSendMessge reads like a function but is entered as a field, so it can be read or
    // set by name and not called.
    registry.Type<ParkArea>("ParkArea")
        .Base<engine::Behaviour>()
        .Field("Sides", &ParkArea::Sides)
        .Field("center", &ParkArea::center)
        .Field("time", &ParkArea::time)
        .Field("completeTime", &ParkArea::completeTime)
        .Field("progress", &ParkArea::progress)
        .Field("succeed", &ParkArea::succeed)
        .Field("ParkCompleteSendMessge", &ParkArea::ParkCompleteSendMessge)
        .Field("targetSpeed", &ParkArea::targetSpeed)
        .Field("bar", &ParkArea::bar);
    // Does not derive from ParkArea, whatever the name suggests. center, time, completeTime,
    // succeed and targetSpeed are therefore listed again, while Sides, progress,
    // ParkCompleteSendMessge and bar have no entry for this type. A field added to ParkArea does
    // not reach it.
    registry.Type<ParkArea_Carry>("ParkArea_Carry")
        .Base<engine::Behaviour>()
        .Field("center", &ParkArea_Carry::center)
        .Field("time", &ParkArea_Carry::time)
        .Field("completeTime", &ParkArea_Carry::completeTime)
        .Field("succeed", &ParkArea_Carry::succeed)
        .Field("targetSpeed", &ParkArea_Carry::targetSpeed);
    registry.Type<EasyParkTrigger>("EasyParkTrigger")
        .Base<engine::Behaviour>()
        .Field("target", &EasyParkTrigger::target)
        .Field("carbody", &EasyParkTrigger::carbody)
        .Field("parkOk", &EasyParkTrigger::parkOk);
    // The text list is also used by LevelListMaker, BusParkMission, CarryMission and
    // CameraSpcData. These entries do not clash, because each belongs to its own type.
    registry.Type<BusRoadInfo>("BusRoadInfo").Base<engine::Behaviour>().Field("list", &BusRoadInfo::list);
}

// Two pairs of similar classes meet here: DancePeople with CarrierPerson, and BusParkMission with
// CarryMission. Neither pair is linked by inheritance, so shared names are written out twice and a
// rename in one class has to be carried into the other by hand.
void RegisterPeople(engine::TypeRegistry& registry) {
    registry.Type<DancePeople>("DancePeople")
        .Base<engine::Behaviour>()
        .Field("walkPoints", &DancePeople::walkPoints)
        .Field("nowPoint", &DancePeople::nowPoint)
        .Field("walkToTarget", &DancePeople::walkToTarget)
        .Method("PlayDance", &DancePeople::PlayDance)
        .Method("SetSpeed", &DancePeople::SetSpeed);
    // ParkOK and NextPeople are entered for CarryMission too. The text alone does not settle which
    // function is meant; the type it is looked up on does, since each pointer belongs to one
    // class.
    registry.Type<BusParkMission>("BusParkMission")
        .Base<engine::Behaviour>()
        .Field("list", &BusParkMission::list)
        .Field("info", &BusParkMission::info)
        .Field("nowindex", &BusParkMission::nowindex)
        .Field("detect", &BusParkMission::detect)
        .Method("ParkOK", &BusParkMission::ParkOK)
        .Method("NextPeople", &BusParkMission::NextPeople);
    registry.Type<CarriedGoodInfo>("CarriedGoodInfo")
        .Base<engine::Behaviour>()
        .Field("LeftHand", &CarriedGoodInfo::LeftHand)
        .Field("RightHand", &CarriedGoodInfo::RightHand)
        .Field("translateToTarget", &CarriedGoodInfo::translateToTarget);
    // goodUpperNumber can be set as a field or through SetGoodUpperNumber. Writing the field
    // directly passes by anything else that the method does.
    registry.Type<RandomGood>("RandomGood")
        .Base<engine::Behaviour>()
        .Field("GoodsList", &RandomGood::GoodsList)
        .Field("fullBodyBipedIK", &RandomGood::fullBodyBipedIK)
        .Field("choosedGoods", &RandomGood::choosedGoods)
        .Field("NowCar", &RandomGood::NowCar)
        .Field("goodUpperNumber", &RandomGood::goodUpperNumber)
        .Method("SetGoodUpperNumber", &RandomGood::SetGoodUpperNumber)
        .Method("SetRandomGoods", &RandomGood::SetRandomGoods);
    // PlayWalk, PlayIdle and PlayRun are separate entries, so a caller can choose between them by
    // text alone, without passing an argument to say which.
    registry.Type<CarrierPerson>("CarrierPerson")
        .Base<engine::Behaviour>()
        .Field("walkPoints", &CarrierPerson::walkPoints)
        .Field("nowPoint", &CarrierPerson::nowPoint)
        .Field("walkToTarget", &CarrierPerson::walkToTarget)
        .Field("randomGood", &CarrierPerson::randomGood)
        .Method("SetFalse", &CarrierPerson::SetFalse)
        .Method("PlayWalk", &CarrierPerson::PlayWalk)
        .Method("PlayIdle", &CarrierPerson::PlayIdle)
        .Method("PlayRun", &CarrierPerson::PlayRun)
        .Method("SetSpeed", &CarrierPerson::SetSpeed);
    // Repeats the six entries of BusParkMission and adds the field autoDestroy and the method
    // AutoDestroy. Those two differ in the case of one letter, so copy their texts exactly.
    registry.Type<CarryMission>("CarryMission")
        .Base<engine::Behaviour>()
        .Field("list", &CarryMission::list)
        .Field("info", &CarryMission::info)
        .Field("nowindex", &CarryMission::nowindex)
        .Field("detect", &CarryMission::detect)
        .Field("autoDestroy", &CarryMission::autoDestroy)
        .Method("ParkOK", &CarryMission::ParkOK)
        .Method("NextPeople", &CarryMission::NextPeople)
        .Method("AutoDestroy", &CarryMission::AutoDestroy);
}

// Four of the eight types are mission nodes and four are plain behaviours. The Base call decides
// this and not the name: LoaderCar is a node, while CarParkTrigger is not.
void RegisterCarNodes(engine::TypeRegistry& registry) {
    // isLoadDinosaur belongs to this node. It is not the isDinosaurState that the vehicles' query
    // reads, which is a member of CarParkGameRule.
    registry.Type<LoaderCar>("LoaderCar")
        .Base<MissionNode>()
        .Field("car", &LoaderCar::car)
        .Field("dire", &LoaderCar::dire)
        .Field("upInitOffset", &LoaderCar::upInitOffset)
        .Field("isLoadDinosaur", &LoaderCar::isLoadDinosaur);
    // GuidePointNode has a view field as well, but the two are siblings under MissionNode, so each
    // enters its own.
    registry.Type<SetCarPositionNode>("SetCarPositionNode")
        .Base<MissionNode>()
        .Field("view", &SetCarPositionNode::view)
        .Method("SetCarPosition", &SetCarPositionNode::SetCarPosition);
    // The class name and the text both have Animaton, and the two should change together. The
    // entry adds no members to those of MissionNode.
    registry.Type<AnimatonChangeLoader>("AnimatonChangeLoader").Base<MissionNode>();
    registry.Type<FreshCarColliders>("FreshCarColliders")
        .Base<engine::Behaviour>()
        .Field("trainCage", &FreshCarColliders::trainCage)
        .Field("wheelColliders", &FreshCarColliders::wheelColliders);
    // Contral is the class's own spelling, and the HUD methods openDinosaurContral and
    // closeDinosaurContral share it. showMan and hideMan begin with small letters, unlike most
    // methods entered in this file.
    registry.Type<DinosaurCarContral>("DinosaurCarContral")
        .Base<engine::Behaviour>()
        .Field("ladder", &DinosaurCarContral::ladder)
        .Field("food", &DinosaurCarContral::food)
        .Field("playerFood", &DinosaurCarContral::playerFood)
        .Field("man", &DinosaurCarContral::man)
        .Method("showMan", &DinosaurCarContral::showMan)
        .Method("hideMan", &DinosaurCarContral::hideMan);
    // completeLevel is entered beside the MissionComplete that comes from MissionNode. They are
    // different names for different functions, so one cannot be used in place of the other.
    registry.Type<DinosaurCarParkNode>("DinosaurCarParkNode")
        .Base<MissionNode>()
        .Method("completeLevel", &DinosaurCarParkNode::completeLevel);
    registry.Type<CarParkTrigger>("CarParkTrigger").Base<engine::Behaviour>().Field("dcp", &CarParkTrigger::dcp);
    registry.Type<DeadZone>("DeadZone").Base<engine::Behaviour>().Field("color", &DeadZone::color);
}

// The alias U lives in this function alone and shortens the member pointers. It has no effect on
// the registry, where the type is known by the text CarParkUICtrl.
void RegisterHud(engine::TypeRegistry& registry) {
    using U = CarParkUICtrl;
    // OpenPause has ClosePause as its counterpart, but OpenFail and OpenWin have no closing entry.
    // starBonue stands beside timeBonus, and moneyEffectIamges and effextMovetarget are likewise
    // the members' own spellings, so search for the exact text. If one of these methods gains an
    // overload, its bare member pointer may need a cast to say which is meant.
    registry.Type<U>("CarParkUICtrl")
        .Base<engine::Behaviour>()
        .Field("gameRule", &U::gameRule)
        .Field("gameTimeText", &U::gameTimeText)
        .Field("goodText", &U::goodText)
        .Field("infoText", &U::infoText)
        .Field("pause", &U::pause)
        .Field("win", &U::win)
        .Field("fail", &U::fail)
        .Field("starBonue", &U::starBonue)
        .Field("timeBonus", &U::timeBonus)
        .Field("otherBonus", &U::otherBonus)
        .Field("totalBonus", &U::totalBonus)
        .Field("starInfo", &U::starInfo)
        .Field("timeInfo", &U::timeInfo)
        .Field("otherInfo", &U::otherInfo)
        .Field("moneybar", &U::moneybar)
        .Field("nowGetMoneytxt", &U::nowGetMoneytxt)
        .Field("moneyEffectIamges", &U::moneyEffectIamges)
        .Field("effextMovetarget", &U::effextMovetarget)
        .Field("blackmask", &U::blackmask)
        .Field("isShowFail", &U::isShowFail)
        .Field("ctrls", &U::ctrls)
        .Field("bestTime", &U::bestTime)
        .Field("ploughPessentImage", &U::ploughPessentImage)
        .Field("ploughText", &U::ploughText)
        .Method("FreashCtrl", &U::FreashCtrl)
        .Method("openDinosaurContral", &U::openDinosaurContral)
        .Method("closeDinosaurContral", &U::closeDinosaurContral)
        .Method("openCarContral", &U::openCarContral)
        .Method("closeCarContral", &U::closeCarContral)
        .Method("OpenPause", &U::OpenPause)
        .Method("ClosePause", &U::ClosePause)
        .Method("OpenFail", &U::OpenFail)
        .Method("OpenWin", &U::OpenWin)
        .Method("ShowInfo", &U::ShowInfo)
        .Method("FreashGoodData", &U::FreashGoodData);
    // CarParkGameRule has a field called light too. It is entered there on its own and has no tie
    // to this one through the registry.
    registry.Type<LightButton>("LightButton")
        .Base<engine::Behaviour>()
        .Field("freash", &LightButton::freash)
        .Field("isOpen", &LightButton::isOpen)
        .Field("light", &LightButton::light)
        .Method("Init", &LightButton::Init)
        .Method("Click", &LightButton::Click);
}

// Fields come first, then the methods that are asked for by text. Dropping a Method line would
// still compile; the loss would show when a timer or button asks for that name.
void RegisterRule(engine::TypeRegistry& registry) {
    using R = CarParkGameRule;
    // s1Time to s3Time and star1 to star3 are single members, so each has its own line.
    // plougToggle lacks the h that ploughButton has. isDinosaurState is also read by the lambda in
    // RegisterLevelTypes, but straight through C++ and not by this text, so renaming the text does
    // not affect that query.
    registry.Type<R>("CarParkGameRule")
        .Base<engine::Behaviour>()
        .Field("userCar", &R::userCar)
        .Field("userTruckTrailer", &R::userTruckTrailer)
        .Field("partyBus", &R::partyBus)
        .Field("followCamera", &R::followCamera)
        .Field("cameraList", &R::cameraList)
        .Field("nowCameraIndex", &R::nowCameraIndex)
        .Field("uiCtrl", &R::uiCtrl)
        .Field("ingameMission", &R::ingameMission)
        .Field("arrow", &R::arrow)
        .Field("arrowLookOther", &R::arrowLookOther)
        .Field("time", &R::time)
        .Field("level", &R::level)
        .Field("s1Time", &R::s1Time)
        .Field("s2Time", &R::s2Time)
        .Field("s3Time", &R::s3Time)
        .Field("isWin", &R::isWin)
        .Field("isFail", &R::isFail)
        .Field("startDecreaseTime", &R::startDecreaseTime)
        .Field("EditorLevel", &R::EditorLevel)
        .Field("nowMoney", &R::nowMoney)
        .Field("timeBonusRate", &R::timeBonusRate)
        .Field("star1", &R::star1)
        .Field("star2", &R::star2)
        .Field("star3", &R::star3)
        .Field("leveobj", &R::leveobj)
        .Field("ploughButton", &R::ploughButton)
        .Field("plougToggle", &R::plougToggle)
        .Field("MapObj", &R::MapObj)
        .Field("PloughObj", &R::PloughObj)
        .Field("dinosaur", &R::dinosaur)
        .Field("isDinosaurState", &R::isDinosaurState)
        .Field("light", &R::light)
        // Timers by name and the HUD's buttons.
        .Method("PlayMusic", &R::PlayMusic)
        .Method("MissionComplete", &R::MissionComplete)
        .Method("setCarIsKinematic", &R::setCarIsKinematic)
        .Method("FreashLookTarget", &R::FreashLookTarget)
        .Method("ChangeToLookMain", &R::ChangeToLookMain)
        .Method("ChangeToLookOther", &R::ChangeToLookOther)
        .Method("ChangeToPloughPesent", &R::ChangeToPloughPesent)
        .Method("ChangeToMap", &R::ChangeToMap)
        .Method("showCompleteTip", &R::showCompleteTip)
        .Method("hideCompleteTip", &R::hideCompleteTip)
        .Method("ShowPause", &R::ShowPause)
        .Method("HidePause", &R::HidePause)
        .Method("OnMenu", &R::OnMenu)
        .Method("OnLevelSelect", &R::OnLevelSelect)
        .Method("OnReset", &R::OnReset)
        .Method("OnNextLevel", &R::OnNextLevel)
        .Method("CameraNextChange", &R::CameraNextChange)
        .Method("OnPolugh", &R::OnPolugh)
        .Method("BackToNormal", &R::BackToNormal)
        .Method("changeScene", &R::changeScene);
    // The list entered here belongs to CameraSpcData; the rule's cameraList is another field on
    // another type.
    registry.Type<CameraSpcData>("CameraSpcData").Base<engine::Behaviour>().Field("list", &CameraSpcData::list);
}

// Both classes have their headers in the selling folder but are entered by this helper, so look
// here before adding either to RegisterSellingTypes.
void RegisterGoodsBar(engine::TypeRegistry& registry) {
    registry.Type<FruitsIcon>("FruitsIcon")
        .Base<engine::Behaviour>()
        .Field("img_icon", &FruitsIcon::img_icon)
        .Field("txt_number", &FruitsIcon::txt_number)
        .Field("goodsName", &FruitsIcon::goodsName)
        .Field("count", &FruitsIcon::count);
    registry.Type<FruitsBar>("FruitsBar").Base<engine::Behaviour>().Field("icons", &FruitsBar::icons);
}

}  // namespace

// The one function here that other files can call. Its closing step is a plain assignment, so a
// second call would just set the same query again. The lambda looks up CarParkGameRule::single
// each time it is asked, so no rule has to exist while the types are being registered: without one
// the answer is false, and with one it is that rule's isDinosaurState at that moment.
void RegisterLevelTypes(engine::TypeRegistry& registry) {
    RegisterNodeTrees(registry);
    RegisterMissionNodes(registry);
    RegisterParking(registry);
    RegisterPeople(registry);
    RegisterCarNodes(registry);
    RegisterHud(registry);
    RegisterRule(registry);
    RegisterMapAndArrow(registry);
    RegisterLevelSelect(registry);
    RegisterGoodsBar(registry);
    // From here on the subfolders enter their own types. They receive the same registry by
    // reference, so their entries join the ones made above.
    RegisterSellingTypes(registry);
    RegisterMapChoiceTypes(registry);
    RegisterJointTypes(registry);
    RegisterPropTypes(registry);
    RegisterPlantationTypes(registry);
    // The vehicles ask the running rule about the dinosaur state through their own seam.
    LevelRuleQuery::isDinosaurState = [] { return CarParkGameRule::single && CarParkGameRule::single->isDinosaurState; };
}

}  // namespace game
