#include "tools/ToolsTypes.h"

#include "platform/core/TypeRegistry.h"
#include "tools/editing/MultiplePrefabsManager.h"
#include "tools/editing/SceneObjectPrefabList.h"
#include "tools/editing/SceneObjectPrefabReplace.h"
#include "tools/editing/TerrainDataViewer.h"
#include "tools/editing/zq_Object.h"
#include "tools/editing/zq_Group.h"
#include "tools/editing/zq_ObjectContainer.h"
#include "tools/road/RoadPoint.h"
#include "tools/selector/GameObjectSelector.h"
#include "tools/selector/MaterialReplace.h"
#include "tools/selector/SelectorComponentCondition.h"
#include "tools/selector/SelectorEditorFlagCondition.h"
#include "tools/selector/SelectorImageCondition.h"
#include "tools/selector/SelectorMeshFilterCondition.h"
#include "tools/selector/SelectorNameCondition.h"
#include "tools/selector/SelectorRendererCondition.h"
#include "tools/selector/SelectorTagAndLayerCondition.h"
#include "tools/selector/SelectorTextCondition.h"
#include "tools/selector/SelectorTransformCondition.h"

namespace game {
namespace {

void RegisterSelectorTypes(engine::TypeRegistry& registry) {
    using AssetType = GameObjectSelector::AssetType;
    registry.Enum<AssetType>(
        "GameObjectSelector.AssetType",
        {{"All", 0}, {"Scene", 1}, {"Model", 2}, {"Prefab", 3}, {"Script", 4}, {"AudioMixer", 5}, {"AudioClip", 6},
         {"Mesh", 7}, {"Material", 8}, {"Shader", 9}, {"Texture", 10}, {"Sprite", 11}, {"Font", 12}, {"GUISkin", 13},
         {"AnimationClip", 14}, {"RuntimeAnimatorController", 15}, {"PhysicMaterial", 16}});
    registry.Type<GameObjectSelector>("GameObjectSelector")
        .Base<engine::Behaviour>()
        .Field("roots", &GameObjectSelector::roots)
        .Field("targetTypeName", &GameObjectSelector::targetTypeName)
        .Field("includeInactive", &GameObjectSelector::includeInactive)
        .Field("results", &GameObjectSelector::results)
        .Method("SearchType", &GameObjectSelector::SearchType)
        .Method("Reset", &GameObjectSelector::Reset);

    // The base's commands reach every kind through the virtual calls.
    registry.Type<SelectorCondition>("SelectorCondition")
        .Base<engine::Behaviour>()
        .Field("targetSelector", &SelectorCondition::targetSelector)
        .Method("Reset", &SelectorCondition::Reset)
        .Method("CullResultWithResearch", &SelectorCondition::CullResultWithResearch)
        .Method("CullResult", &SelectorCondition::CullResult);
    registry.Type<SelectorComponentCondition>("SelectorComponentCondition")
        .Base<SelectorCondition>()
        .Field("targetComponentName", &SelectorComponentCondition::targetComponentName)
        .Field("expectComponent", &SelectorComponentCondition::expectComponent);
    registry.Type<SelectorNameCondition>("SelectorNameCondition")
        .Base<SelectorCondition>()
        .Field("parentKeyWords", &SelectorNameCondition::parentKeyWords)
        .Field("selfExceptWords", &SelectorNameCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
    registry.Type<SelectorTagAndLayerCondition>("SelectorTagAndLayerCondition")
        .Base<SelectorCondition>()
        .Field("exceptTags", &SelectorTagAndLayerCondition::exceptTags)
        .Field("expectTags", &SelectorTagAndLayerCondition::expectTags)
        .Field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers)
        .Field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
    registry.Type<SelectorTransformCondition>("SelectorTransformCondition")
        .Base<SelectorCondition>()
        .Field("targetValue", &SelectorTransformCondition::targetValue)
        .Field("flag", &SelectorTransformCondition::flag)
        .Method("CullTranformLocalPositionX", &SelectorTransformCondition::CullTranformLocalPositionX)
        .Method("CullTranformLocalPositionY", &SelectorTransformCondition::CullTranformLocalPositionY)
        .Method("CullTranformLocalPositionZ", &SelectorTransformCondition::CullTranformLocalPositionZ)
        .Method("CullTranformLocalRotationX", &SelectorTransformCondition::CullTranformLocalRotationX)
        .Method("CullTranformLocalRotationY", &SelectorTransformCondition::CullTranformLocalRotationY)
        .Method("CullTranformLocalRotationZ", &SelectorTransformCondition::CullTranformLocalRotationZ)
        .Method("CullTranformLocalScaleX", &SelectorTransformCondition::CullTranformLocalScaleX)
        .Method("CullTranformLocalScaleY", &SelectorTransformCondition::CullTranformLocalScaleY)
        .Method("CullTranformLocalScaleZ", &SelectorTransformCondition::CullTranformLocalScaleZ);
    registry.Type<SelectorEditorFlagCondition>("SelectorEditorFlagCondition").Base<SelectorCondition>();

    registry.Type<SelectorImageCondition>("SelectorImageCondition")
        .Base<SelectorCondition>()
        .Field("exceptSprites", &SelectorImageCondition::exceptSprites)
        .Field("expectSprites", &SelectorImageCondition::expectSprites);
    registry.Type<SelectorTextCondition>("SelectorTextCondition")
        .Base<SelectorCondition>()
        .Field("exceptFonts", &SelectorTextCondition::exceptFonts)
        .Field("expectFonts", &SelectorTextCondition::expectFonts)
        .Field("exceptFontsStyle", &SelectorTextCondition::exceptFontsStyle)
        .Field("expectFontsStyle", &SelectorTextCondition::expectFontsStyle);
    registry.Type<SelectorMeshFilterCondition>("SelectorMeshFilterCondition")
        .Base<SelectorCondition>()
        .Field("exceptMeshs", &SelectorMeshFilterCondition::exceptMeshs)
        .Field("expectMeshs", &SelectorMeshFilterCondition::expectMeshs)
        .Field("selfExceptWords", &SelectorMeshFilterCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorMeshFilterCondition::selfExpectWords)
        .Field("requireSingleSubMesh", &SelectorMeshFilterCondition::requireSingleSubMesh)
        .Field("requireMultiSubMesh", &SelectorMeshFilterCondition::requireMultiSubMesh)
        .Method("CullSubMeshArrayLength", &SelectorMeshFilterCondition::CullSubMeshArrayLength);
    registry.Type<SelectorRendererCondition>("SelectorRendererCondition")
        .Base<SelectorCondition>()
        .Field("exceptMaterials", &SelectorRendererCondition::exceptMaterials)
        .Field("expectMaterials", &SelectorRendererCondition::expectMaterials)
        .Field("exceptTextures", &SelectorRendererCondition::exceptTextures)
        .Field("expectTextures", &SelectorRendererCondition::expectTextures)
        .Field("exceptShaders", &SelectorRendererCondition::exceptShaders)
        .Field("expectShaders", &SelectorRendererCondition::expectShaders)
        .Field("requireSingleMatetrial", &SelectorRendererCondition::requireSingleMatetrial)
        .Field("requireMultiMatetrial", &SelectorRendererCondition::requireMultiMatetrial)
        .Field("texturePropertyName", &SelectorRendererCondition::texturePropertyName)
        .Method("CullMaterialArrayLength", &SelectorRendererCondition::CullMaterialArrayLength);
    registry.Type<MaterialReplace>("MaterialReplace")
        .Base<engine::Behaviour>()
        .Field("oldMaterials", &MaterialReplace::oldMaterials)
        .Field("newMaterials", &MaterialReplace::newMaterials)
        .Field("selector", &MaterialReplace::selector)
        .Method("Reset", &MaterialReplace::Reset)
        .Method("Replace", &MaterialReplace::Replace);
}

void RegisterEditingTypes(engine::TypeRegistry& registry) {
    registry.Type<SceneObjectPrefabList>("SceneObjectPrefabList")
        .Base<engine::Behaviour>()
        .Field("prefabs", &SceneObjectPrefabList::prefabs)
        .Method("SortPrefabList", &SceneObjectPrefabList::SortPrefabList);
    registry.Type<SceneObjectPrefabReplace>("SceneObjectPrefabReplace")
        .Base<engine::Behaviour>()
        .Field("targetPrefab", &SceneObjectPrefabReplace::targetPrefab)
        .Field("prefabList", &SceneObjectPrefabReplace::prefabList)
        .Field("usePrefabName", &SceneObjectPrefabReplace::usePrefabName)
        .Field("ignoreLocalScale", &SceneObjectPrefabReplace::ignoreLocalScale);
    using Tree = TerrainDataViewer::TerrainTree;
    registry.Record<Tree>("TerrainDataViewer.TerrainTree")
        .Field("name", &Tree::name)
        .Field("position", &Tree::position)
        .Field("rotation", &Tree::rotation)
        .Field("prefab", &Tree::prefab)
        .Field("widthScale", &Tree::widthScale)
        .Field("heightScale", &Tree::heightScale)
        .Field("index", &Tree::index);
    registry.Type<TerrainDataViewer>("TerrainDataViewer")
        .Base<engine::Behaviour>()
        .Field("targetTerrain", &TerrainDataViewer::targetTerrain)
        .Field("prefabs", &TerrainDataViewer::prefabs)
        .Field("terrainTextures", &TerrainDataViewer::terrainTextures)
        .Field("treeCount", &TerrainDataViewer::treeCount)
        .Field("treeId", &TerrainDataViewer::treeId)
        .Field("detailObject", &TerrainDataViewer::detailObject)
        .Field("detailTexture", &TerrainDataViewer::detailTexture)
        .Method("Reset", &TerrainDataViewer::Reset)
        .Method("FreshData", &TerrainDataViewer::FreshData);
    registry.Type<zq_Group>("zq_Group")
        .Base<engine::Behaviour>()
        .Field("groupName", &zq_Group::groupName)
        .Field("visible", &zq_Group::visible)
        .Field("frozen", &zq_Group::frozen)
        .Method("AddObject", &zq_Group::AddObject)
        .Method("Creart0", &zq_Group::Creart0)
        .Method("Creart1", &zq_Group::Creart1)
        .Method("Creart2", &zq_Group::Creart2)
        .Method("Creart3", &zq_Group::Creart3)
        .Method("Hide", &zq_Group::Hide)
        .Method("Show", &zq_Group::Show)
        .Method("Freeze", &zq_Group::Freeze)
        .Method("UnFreeze", &zq_Group::UnFreeze)
        .Method("CleanUp", &zq_Group::CleanUp);
    registry.Type<zq_Object>("zq_Object").Base<engine::Behaviour>();
    registry.Type<zq_ObjectContainer>("zq_ObjectContainer").Base<engine::Behaviour>();
    registry.Type<MultiplePrefabsManager>("MultiplePrefabsManager").Base<engine::Behaviour>();
}

void RegisterRoadTypes(engine::TypeRegistry& registry) {
    registry.Type<RoadPoint>("RoadPoint").Base<engine::Behaviour>().Field("next", &RoadPoint::next);
}

}  // namespace

void RegisterToolsTypes(engine::TypeRegistry& registry) {
    RegisterSelectorTypes(registry);
    RegisterEditingTypes(registry);
    RegisterRoadTypes(registry);
}

}  // namespace game
