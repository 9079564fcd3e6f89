#include "levels/LevelTypes.h"

#include "platform/core/TypeRegistry.h"
#include "levels/EasyPrefabNode.h"
#include "levels/EndTriger.h"
#include "levels/GuidePointNode.h"
#include "levels/InGameMission.h"
#include "levels/MiniMapPoint.h"
#include "levels/MissionArrow.h"
#include "levels/NoUseNode.h"
#include "levels/NodeCalculate.h"
#include "levels/NodeStart.h"
#include "levels/OutSideTriger.h"
#include "levels/ParkTriger.h"
#include "levels/SuccessNode.h"
#include "levels/TriggerTipNode.h"

namespace game {
namespace {

void RegisterNodeTrees(engine::TypeRegistry& registry) {
    registry.Record<EasyPrefabsStringData>("EasyPrefabsStringData")
        .Field("Name", &EasyPrefabsStringData::Name)
        .Field("type", &EasyPrefabsStringData::type)
        .Field("value", &EasyPrefabsStringData::value);
    registry.Record<EasyPrefabNodeData>("EasyPrefabNodeData")
        .Field("name", &EasyPrefabNodeData::name)
        .Field("position", &EasyPrefabNodeData::position)
        .Field("angle", &EasyPrefabNodeData::angle)
        .Field("scale", &EasyPrefabNodeData::scale)
        .Field("depth", &EasyPrefabNodeData::depth)
        .Field("prefab", &EasyPrefabNodeData::prefab)
        .Field("exData", &EasyPrefabNodeData::exData)
        .Field("isFirsrOfChild", &EasyPrefabNodeData::isFirsrOfChild);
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

void RegisterMissionNodes(engine::TypeRegistry& registry) {
    registry.Type<EasyPrefabExData>("EasyPrefabExData")
        .Base<engine::Behaviour>()
        .Field("dataList", &EasyPrefabExData::dataList)
        .Method("GetExData", &EasyPrefabExData::GetExData);
    registry.Enum<MissionNode::JumpType>("MissionNode.JumpType", {{"NEXT", 0}, {"BACK", 1}, {"JUMP", 2}});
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
    registry.Type<NodeStart>("NodeStart").Base<MissionNode>();
    registry.Type<NoUseNode>("NoUseNode").Base<MissionNode>();
    registry.Type<SuccessNode>("SuccessNode").Base<MissionNode>();
    registry.Type<TipNode>("TipNode")
        .Base<MissionNode>()
        .Field("tip", &TipNode::tip)
        .Field("delayTime", &TipNode::delayTime)
        .Field("readOver", &TipNode::readOver)
        .Method("ShowTip", &TipNode::ShowTip)
        .Method("ReadOver", &TipNode::ReadOver);
    registry.Type<ParkTriger>("ParkTriger").Base<engine::Behaviour>().Field("hitCount", &ParkTriger::hitCount);
    registry.Type<TriggerTipNode>("TriggerTipNode")
        .Base<TipNode>()
        .Field("areaTrigger", &TriggerTipNode::areaTrigger)
        .Field("DoOnce", &TriggerTipNode::DoOnce)
        .Method("ShowTip", &TriggerTipNode::ShowTip);
    registry.Type<MiniMapPoint>("MiniMapPoint").Base<engine::Behaviour>().Field("uiColor", &MiniMapPoint::uiColor);
    registry.Type<GuidePointNode>("GuidePointNode")
        .Base<MissionNode>()
        .Field("view", &GuidePointNode::view)
        .Field("isOther", &GuidePointNode::isOther);
    registry.Type<EndTriger>("EndTriger").Base<engine::Behaviour>();
    registry.Type<OutSideTriger>("OutSideTriger").Base<engine::Behaviour>();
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
    registry.Type<NodeCalculate>("NodeCalculate")
        .Base<engine::Behaviour>()
        .Field("sum", &NodeCalculate::sum)
        .Field("currnum", &NodeCalculate::currnum)
        .Field("showtext", &NodeCalculate::showtext)
        .Method("SumNode", &NodeCalculate::SumNode)
        .Method("NodeChange", &NodeCalculate::NodeChange);
    registry.Type<MissionArrow>("MissionArrow")
        .Base<engine::Behaviour>()
        .Field("lookTarget", &MissionArrow::lookTarget)
        .Field("arrowMat", &MissionArrow::arrowMat);
}

}  // namespace

void RegisterLevelTypes(engine::TypeRegistry& registry) {
    RegisterNodeTrees(registry);
    RegisterMissionNodes(registry);
}

}  // namespace game
