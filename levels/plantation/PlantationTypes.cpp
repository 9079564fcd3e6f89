/*
 * Describes the ploughing types to the type registry: their names, their base types, and the
 * fields and methods reachable by name. Components name engine::Behaviour as their base, the node
 * builds on MissionNode, and the placement data is a plain record without a base. The strings
 * repeat the members' spelling exactly, odd ones such as localPositon and missionPesent included,
 * so renaming a member and renaming its registered string are two separate changes. Private
 * members are left out.
 */
#include "levels/plantation/PlantationTypes.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "levels/plantation/PlantationClearer.h"
#include "levels/plantation/PlantationLevelMap.h"
#include "levels/plantation/PlantationLevelMapData.h"
#include "levels/plantation/PlantationLevelMission.h"
#include "levels/plantation/PlantationMission.h"
#include "levels/plantation/PlantationMissionPrefabLoader.h"
#include "levels/plantation/PlantationTrigger.h"
#include "levels/plantation/PloughHudToggle.h"
#include "levels/plantation/PloughNode.h"

namespace game {

// The joint types come first because colterItem refers to a JointItem, and the node types because
// PloughNode names MissionNode as its base.
void RegisterPlantationTypes(engine::TypeRegistry& registry) {
    using C = PlantationClearer;
    // Settings and running state are both listed, the countdown, the last mark index and the
    // working flag among them. ToggleClearer has two overloads, so the cast is needed to pick the
    // one without arguments, which flips inOpen; the one taking a bool is not registered and is
    // called from C++ by PloughHudToggle.
    registry.Type<C>("PlantationClearer")
        .Base<engine::Behaviour>()
        .Field("userCar", &C::userCar)
        .Field("targetRigidbody", &C::targetRigidbody)
        .Field("currentMission", &C::currentMission)
        .Field("minSpeed", &C::minSpeed)
        .Field("skidMarkInterval", &C::skidMarkInterval)
        .Field("skidMarkIntervalLeft", &C::skidMarkIntervalLeft)
        .Field("roadLeftPoint", &C::roadLeftPoint)
        .Field("roadRightPoint", &C::roadRightPoint)
        .Field("roadCenterRoot", &C::roadCenterRoot)
        .Field("roadCenter", &C::roadCenter)
        .Field("roadStrength", &C::roadStrength)
        .Field("roadSkidmarks", &C::roadSkidmarks)
        .Field("roadSkidmarksPrefab", &C::roadSkidmarksPrefab)
        .Field("lastSkidmark", &C::lastSkidmark)
        .Field("detectDistance", &C::detectDistance)
        .Field("groundLayer", &C::groundLayer)
        .Field("roadWidth", &C::roadWidth)
        .Field("roadforwardDistance", &C::roadforwardDistance)
        .Field("particlesRoot", &C::particlesRoot)
        .Field("particles", &C::particles)
        .Field("colterItemPercentState", &C::colterItemPercentState)
        .Field("colterChangeStateSound", &C::colterChangeStateSound)
        .Field("colterChangeStateWithTween", &C::colterChangeStateWithTween)
        .Field("colterItem", &C::colterItem)
        .Field("playParticlesFlag", &C::playParticlesFlag)
        .Field("inOpen", &C::inOpen)
        .Method("ToggleClearer", static_cast<void (C::*)()>(&C::ToggleClearer))
        .Method("GetParticles", &C::GetParticles);
    // A clearer given here is replaced in Start by whatever the search through the parents finds.
    registry.Type<PlantationTrigger>("PlantationTrigger")
        .Base<engine::Behaviour>()
        .Field("clearer", &PlantationTrigger::clearer);
    // A clearer given here is kept; Start looks on its own object only when there is none. The
    // toggle and its connection are found in play and are not listed.
    registry.Type<PloughHudToggle>("PloughHudToggle")
        .Base<engine::Behaviour>()
        .Field("clearer", &PloughHudToggle::clearer);
    using M = PlantationMission;
    // The fields number and missionTrigger belong together, since the finished count is the
    // difference between them; GetMissionTriggers fills both in one go.
    registry.Type<M>("PlantationMission")
        .Base<engine::Behaviour>()
        .Field("levelMission", &M::levelMission)
        .Field("number", &M::number)
        .Field("missionTrigger", &M::missionTrigger)
        .Field("disactiveFinishTrigger", &M::disactiveFinishTrigger)
        .Method("GetMissionTriggers", &M::GetMissionTriggers);
    // The default template is listed apart from prefabList because it answers for names the list
    // does not hold.
    registry.Type<PlantationMissionPrefabLoader>("PlantationMissionPrefabLoader")
        .Base<engine::Behaviour>()
        .Field("defaultPrefab", &PlantationMissionPrefabLoader::defaultPrefab)
        .Field("prefabList", &PlantationMissionPrefabLoader::prefabList);
    using D = PlantationLevelMapData;
    // A Record and not a Type, because this is a plain struct held by value and not a Behaviour.
    // PlantationLevelMap keeps a vector of these in levelDatas, and is registered after it.
    registry.Record<D>("PlantationLevelMapData")
        .Field("localPositon", &D::localPositon)
        .Field("localRotation", &D::localRotation)
        .Field("prefabName", &D::prefabName)
        .Field("useParent", &D::useParent);
    using P = PlantationLevelMap;
    // SaveLevelMission writes levelDatas and titleSystemRootName from the tile map; prefabLoader
    // and landSurface are only read, when the level is built.
    registry.Type<P>("PlantationLevelMap")
        .Base<engine::Behaviour>()
        .Field("prefabLoader", &P::prefabLoader)
        .Field("titleSystemRoot", &P::titleSystemRoot)
        .Field("landSurface", &P::landSurface)
        .Field("titleSystemRootName", &P::titleSystemRootName)
        .Field("levelDatas", &P::levelDatas)
        .Method("SaveLevelMission", &P::SaveLevelMission);
    using L = PlantationLevelMission;
    // The lists levelMaps and missionParents are matched by index, so their order matters. The
    // parents made while loading are remembered in a private list that is not registered, which is
    // how ClearLevelMission tells them from given ones.
    registry.Type<L>("PlantationLevelMission")
        .Base<engine::Behaviour>()
        .Field("levelMaps", &L::levelMaps)
        .Field("missionParents", &L::missionParents)
        .Field("missions", &L::missions)
        .Field("autoFreshMissionState", &L::autoFreshMissionState)
        .Field("missionFinishPercent", &L::missionFinishPercent)
        .Field("missionOffsetFinishPercent", &L::missionOffsetFinishPercent)
        .Field("percentOffset", &L::percentOffset)
        .Field("landShowObjs", &L::landShowObjs)
        .Field("autoLoad", &L::autoLoad)
        .Method("LoadLevelMission", &L::LoadLevelMission)
        .Method("ClearLevelMission", &L::ClearLevelMission)
        .Method("FreshMissionFinishState", &L::FreshMissionFinishState);
    using N = PloughNode;
    // Only the node's own fields are listed; what it shares with other nodes comes with the
    // MissionNode base.
    registry.Type<N>("PloughNode")
        .Base<MissionNode>()
        .Field("view", &N::view)
        .Field("mapPoint", &N::mapPoint)
        .Field("plantationLevelMission", &N::plantationLevelMission)
        .Field("missionPesent", &N::missionPesent);
}

}  // namespace game
