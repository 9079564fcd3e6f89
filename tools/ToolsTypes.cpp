/*
 * Describes the tool components to the engine's type registry, so that their fields, commands and
 * enum values can be reached by name. One public function passes the registry through four
 * helpers, for selection, scene editing, roads and splines. Each helper chains a type's name, its
 * base and pointers to its members. A shared base is registered ahead of the types that name it
 * and carries the members they have in common, so a derived entry lists just what it adds. The
 * quoted names stand apart from the C++ identifiers, and renaming a member in C++ leaves its
 * registered name as it was.
 */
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
#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/spline/PathraSpline.h"
#include "tools/splines/PathraSplineConnector.h"
#include "tools/splines/PathraSplineCustom.h"
#include "tools/splines/PathraSplineFenceMaker.h"
#include "tools/splines/PathraSplinePlaneMaker.h"
#include "tools/splines/PathraSplineSegmentManager.h"
#include "tools/splines/PathraSplineSelector.h"

namespace game {
namespace {

// Covers the selector, the conditions that cull its results, and the material replacer.
// SelectorCondition holds the shared target and commands, so a new condition needs a
// Base<SelectorCondition>() entry and its own fields.
void RegisterSelectorTypes(engine::TypeRegistry& registry) {
    using AssetType = GameObjectSelector::AssetType;
    // The numbers are written out by hand, 0 to 16, and must agree with the C++ enum. The compiler
    // does not compare the two, so a value inserted in the middle of the enum would silently shift
    // the names after it unless this table is changed too.
    registry.Enum<AssetType>(
        "GameObjectSelector.AssetType",
        {{"All", 0}, {"Scene", 1}, {"Model", 2}, {"Prefab", 3}, {"Script", 4}, {"AudioMixer", 5}, {"AudioClip", 6},
         {"Mesh", 7}, {"Material", 8}, {"Shader", 9}, {"Texture", 10}, {"Sprite", 11}, {"Font", 12}, {"GUISkin", 13},
         {"AnimationClip", 14}, {"RuntimeAnimatorController", 15}, {"PhysicMaterial", 16}});
    // Search settings and results are both registered as fields, so the outcome of SearchType can
    // be read by name just as the inputs can be set.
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
    // From here on the conditions list no Reset or CullResult of their own: these come with the
    // base entry. Calling a virtual method through a pointer to the base's member still runs the
    // derived override.
    registry.Type<SelectorComponentCondition>("SelectorComponentCondition")
        .Base<SelectorCondition>()
        .Field("targetComponentName", &SelectorComponentCondition::targetComponentName)
        .Field("expectComponent", &SelectorComponentCondition::expectComponent);
    // Nothing but the text ties a name to its member. The except and expect fields differ by a few
    // letters, so a swapped pair would compile whenever the two members have the same type and
    // would turn the filter round.
    registry.Type<SelectorNameCondition>("SelectorNameCondition")
        .Base<SelectorCondition>()
        .Field("parentKeyWords", &SelectorNameCondition::parentKeyWords)
        .Field("selfExceptWords", &SelectorNameCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
    // Tags and layers each have an except and an expect field, four separate members, so either
    // test can be set without the other.
    registry.Type<SelectorTagAndLayerCondition>("SelectorTagAndLayerCondition")
        .Base<SelectorCondition>()
        .Field("exceptTags", &SelectorTagAndLayerCondition::exceptTags)
        .Field("expectTags", &SelectorTagAndLayerCondition::expectTags)
        .Field("exceptLayers", &SelectorTagAndLayerCondition::exceptLayers)
        .Field("expectLayers", &SelectorTagAndLayerCondition::expectLayers);
    // One command for each axis of position, rotation and scale, nine in all, beside two fields of
    // its own. The commands are told apart by name alone, so a copied line needs its axis changed
    // in both the string and the pointer.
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
    // Adds no fields or commands, so by name it offers exactly what SelectorCondition registers.
    registry.Type<SelectorEditorFlagCondition>("SelectorEditorFlagCondition").Base<SelectorCondition>();

    registry.Type<SelectorImageCondition>("SelectorImageCondition")
        .Base<SelectorCondition>()
        .Field("exceptSprites", &SelectorImageCondition::exceptSprites)
        .Field("expectSprites", &SelectorImageCondition::expectSprites);
    // Fonts and font styles are separate pairs here, so a condition can be set on one, on the
    // other or on both.
    registry.Type<SelectorTextCondition>("SelectorTextCondition")
        .Base<SelectorCondition>()
        .Field("exceptFonts", &SelectorTextCondition::exceptFonts)
        .Field("expectFonts", &SelectorTextCondition::expectFonts)
        .Field("exceptFontsStyle", &SelectorTextCondition::exceptFontsStyle)
        .Field("expectFontsStyle", &SelectorTextCondition::expectFontsStyle);
    // The two word fields share their names with those of SelectorNameCondition but are members of
    // this class. The types are siblings under SelectorCondition, so a change to one entry does
    // not reach the other.
    registry.Type<SelectorMeshFilterCondition>("SelectorMeshFilterCondition")
        .Base<SelectorCondition>()
        .Field("exceptMeshs", &SelectorMeshFilterCondition::exceptMeshs)
        .Field("expectMeshs", &SelectorMeshFilterCondition::expectMeshs)
        .Field("selfExceptWords", &SelectorMeshFilterCondition::selfExceptWords)
        .Field("selfExpectWords", &SelectorMeshFilterCondition::selfExpectWords)
        .Field("requireSingleSubMesh", &SelectorMeshFilterCondition::requireSingleSubMesh)
        .Field("requireMultiSubMesh", &SelectorMeshFilterCondition::requireMultiSubMesh)
        .Method("CullSubMeshArrayLength", &SelectorMeshFilterCondition::CullSubMeshArrayLength);
    // Three except and expect pairs, for materials, textures and shaders, with texturePropertyName
    // as a plain setting next to them. The spelling "Matetrial" is the same in string and
    // identifier; changing the string changes the name that lookups have to use.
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
    // Not a condition: its base is engine::Behaviour, so it inherits nothing from
    // SelectorCondition and has to register its own selector field and Reset command.
    registry.Type<MaterialReplace>("MaterialReplace")
        .Base<engine::Behaviour>()
        .Field("oldMaterials", &MaterialReplace::oldMaterials)
        .Field("newMaterials", &MaterialReplace::newMaterials)
        .Field("selector", &MaterialReplace::selector)
        .Method("Reset", &MaterialReplace::Reset)
        .Method("Replace", &MaterialReplace::Replace);
}

// Covers prefab lists and replacement, the terrain viewer and the zq_ types. None of them builds
// on another, as each component here has engine::Behaviour as its base.
void RegisterEditingTypes(engine::TypeRegistry& registry) {
    registry.Type<SceneObjectPrefabList>("SceneObjectPrefabList")
        .Base<engine::Behaviour>()
        .Field("prefabs", &SceneObjectPrefabList::prefabs)
        .Method("SortPrefabList", &SceneObjectPrefabList::SortPrefabList);
    // Only fields are registered, so this component can be configured by name but offers no
    // command of its own that way.
    registry.Type<SceneObjectPrefabReplace>("SceneObjectPrefabReplace")
        .Base<engine::Behaviour>()
        .Field("targetPrefab", &SceneObjectPrefabReplace::targetPrefab)
        .Field("prefabList", &SceneObjectPrefabReplace::prefabList)
        .Field("usePrefabName", &SceneObjectPrefabReplace::usePrefabName)
        .Field("ignoreLocalScale", &SceneObjectPrefabReplace::ignoreLocalScale);
    using Tree = TerrainDataViewer::TerrainTree;
    // A plain record of values and not a component, hence Record and no Base. The dotted name
    // keeps the owner in view, because TerrainTree is nested in TerrainDataViewer and the alias
    // Tree exists only inside this function.
    registry.Record<Tree>("TerrainDataViewer.TerrainTree")
        .Field("name", &Tree::name)
        .Field("position", &Tree::position)
        .Field("rotation", &Tree::rotation)
        .Field("prefab", &Tree::prefab)
        .Field("widthScale", &Tree::widthScale)
        .Field("heightScale", &Tree::heightScale)
        .Field("index", &Tree::index);
    // The tree and detail values are fields like the inputs, so whatever FreshData leaves in them
    // can be read back through the registry.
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
    // The four numbered commands are separate methods, each with its own entry, so a further one
    // would need another line here to be reachable by name. The flags visible and frozen are
    // registered as fields besides the commands, which means they can also be set by name without
    // Hide, Show, Freeze or UnFreeze being run.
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
    // This type and the two after it register a name and a base but no members. That is enough for
    // a lookup of the type by name, while a field added to one of the classes stays unknown to the
    // registry until it is listed here.
    registry.Type<zq_Object>("zq_Object").Base<engine::Behaviour>();
    registry.Type<zq_ObjectContainer>("zq_ObjectContainer").Base<engine::Behaviour>();
    registry.Type<MultiplePrefabsManager>("MultiplePrefabsManager").Base<engine::Behaviour>();
}

void RegisterRoadTypes(engine::TypeRegistry& registry) {
    // The link to the next point is the one member registered, so a road can be followed by name
    // from point to point through this field.
    registry.Type<RoadPoint>("RoadPoint").Base<engine::Behaviour>().Field("next", &RoadPoint::next);
}

// Covers the mesh makers and the tools that split, find, join and probe splines. The two makers
// depend on the shared base entry, which therefore comes first; the other tools stand alone.
void RegisterSplineToolTypes(engine::TypeRegistry& registry) {
    // Both is 3, the sum of Front at 1 and Back at 2. The values are literal and have to be kept
    // equal to those of the C++ enum.
    registry.Enum<NormalDirection>("NormalDirection", {{"None", 0}, {"Front", 1}, {"Back", 2}, {"Both", 3}});
    // The base's commands reach both makers through the virtual calls.
    registry.Type<PathraSplineMeshMaker>("PathraSplineMeshMaker")
        .Base<engine::Behaviour>()
        .Field("targetMeshFilter", &PathraSplineMeshMaker::targetMeshFilter)
        .Field("targetPathraSpline", &PathraSplineMeshMaker::targetPathraSpline)
        .Field("normalDirection", &PathraSplineMeshMaker::normalDirection)
        .Field("textureUnitSize", &PathraSplineMeshMaker::textureUnitSize)
        .Field("refresh", &PathraSplineMeshMaker::refresh)
        .Field("autoRefresh", &PathraSplineMeshMaker::autoRefresh)
        .Field("meshColliderFlag", &PathraSplineMeshMaker::meshColliderFlag)
        .Method("Reset", &PathraSplineMeshMaker::Reset)
        .Method("UpdateMesh", &PathraSplineMeshMaker::UpdateMesh);
    using Offset = PathraSplineFenceMaker::OffsetDirectionType;
    // Registered under the dotted name of its owner, since the type is nested in the fence maker.
    // The alias just shortens the C++ side.
    registry.Enum<Offset>("PathraSplineFenceMaker.OffsetDirectionType",
                          {{"LocalDirection", 0}, {"WorldDirection", 1}});
    // Adds two fields to those of PathraSplineMeshMaker. Target, normal direction, texture size
    // and refresh flags come from the base entry, as do Reset and UpdateMesh.
    registry.Type<PathraSplineFenceMaker>("PathraSplineFenceMaker")
        .Base<PathraSplineMeshMaker>()
        .Field("fenceHeight", &PathraSplineFenceMaker::fenceHeight)
        .Field("OffsetType", &PathraSplineFenceMaker::OffsetType);
    // No settings of its own: the base fields are the whole of what can be set by name on this
    // maker.
    registry.Type<PathraSplinePlaneMaker>("PathraSplinePlaneMaker").Base<PathraSplineMeshMaker>();

    // The limits are fields, while the work is split into two commands, one for fewer segments and
    // one for more, so each direction can be run by itself.
    registry.Type<PathraSplineSegmentManager>("PathraSplineSegmentManager")
        .Base<engine::Behaviour>()
        .Field("maxAngleOffset", &PathraSplineSegmentManager::maxAngleOffset)
        .Field("minDistance", &PathraSplineSegmentManager::minDistance)
        .Field("maxDistance", &PathraSplineSegmentManager::maxDistance)
        .Field("results", &PathraSplineSegmentManager::results)
        .Method("Reset", &PathraSplineSegmentManager::Reset)
        .Method("DecreaseSegmentCount", &PathraSplineSegmentManager::DecreaseSegmentCount)
        .Method("IncreaseSegmentCount", &PathraSplineSegmentManager::IncreaseSegmentCount);
    // The cast on SearchChildrenSpline names the version without arguments. If a method has
    // overloads, its bare address fits more than one signature and the template cannot deduce
    // which is meant, so the cast must stay as long as another overload exists.
    registry.Type<PathraSplineSelector>("PathraSplineSelector")
        .Base<engine::Behaviour>()
        .Field("root", &PathraSplineSelector::root)
        .Field("parentKeyStr", &PathraSplineSelector::parentKeyStr)
        .Field("childrenSpline", &PathraSplineSelector::childrenSpline)
        .Field("cloneSplineList", &PathraSplineSelector::cloneSplineList)
        .Field("interpolationType", &PathraSplineSelector::interpolationType)
        .Method("SearchChildrenSpline",
                static_cast<void (PathraSplineSelector::*)()>(&PathraSplineSelector::SearchChildrenSpline));
    // LastConnectFirst is 0, so a zeroed value of this enum means joining the end of one spline to
    // the start of another. The remaining two join start to start and end to end.
    registry.Enum<PathraSplineConnectorType>("PathraSplineConnectorType",
                                             {{"LastConnectFirst", 0}, {"FirstConnectFirst", 1}, {"LastConnectLast", 2}});
    // Source and result lists are separate fields, so the splines given to ConnectPathraSplines
    // and those it produces can be looked at side by side.
    registry.Type<PathraSplineConnector>("PathraSplineConnector")
        .Base<engine::Behaviour>()
        .Field("connectMaxOffset", &PathraSplineConnector::connectMaxOffset)
        .Field("ignoreHeighOffset", &PathraSplineConnector::ignoreHeighOffset)
        .Field("combineTheTwoConnectPointToOnePoint", &PathraSplineConnector::combineTheTwoConnectPointToOnePoint)
        .Field("targetConnectType", &PathraSplineConnector::targetConnectType)
        .Field("sourceSplineList", &PathraSplineConnector::sourceSplineList)
        .Field("resultSplineList", &PathraSplineConnector::resultSplineList)
        .Method("Reset", &PathraSplineConnector::Reset)
        .Method("ConnectPathraSplines", &PathraSplineConnector::ConnectPathraSplines);
    // The settings and the values of the nearest-point check are all fields. Spellings such as
    // "nearstPoint" are part of the registered name, so a lookup must use them exactly as written.
    // The field minDistance also occurs in PathraSplineSegmentManager; names belong to their type,
    // so the two do not clash.
    registry.Type<PathraSplineCustom>("PathraSplineCustom")
        .Base<engine::Behaviour>()
        .Field("paintedPosition", &PathraSplineCustom::paintedPosition)
        .Field("targetPathraSpline", &PathraSplineCustom::targetPathraSpline)
        .Field("nearstPoint", &PathraSplineCustom::nearstPoint)
        .Field("minDistance", &PathraSplineCustom::minDistance)
        .Field("distanceVector3", &PathraSplineCustom::distanceVector3)
        .Field("temptransform", &PathraSplineCustom::temptransform)
        .Method("Reset", &PathraSplineCustom::Reset)
        .Method("CheckNearestPoint", &PathraSplineCustom::CheckNearestPoint);
}

}  // namespace

// The one function here visible to other sources, as the helpers sit in an unnamed namespace.
// Every base named in a helper is either engine::Behaviour or a type registered earlier in that
// same helper, so no group needs a base from another. A derived type moved to a different helper
// would make the order of these calls matter.
void RegisterToolsTypes(engine::TypeRegistry& registry) {
    RegisterSelectorTypes(registry);
    RegisterEditingTypes(registry);
    RegisterRoadTypes(registry);
    RegisterSplineToolTypes(registry);
}

}  // namespace game
