/*
 * Makes the map choice classes known to the type registry by name, with fields and callable
 * methods, and connects the scenery pieces to the chosen map's index. Some of these methods are
 * reached through strings, so the registered names are part of how cards, dialogs and the
 * selection screen talk to each other.
 */
#include "levels/mapchoice/MapChoiceTypes.h"

#include "levels/mapchoice/MapViewInfo.h"
#include "levels/mapchoice/SceneButton.h"
#include "levels/mapchoice/SceneChanger.h"
#include "levels/mapchoice/SceneSelect.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/runtime/NotificationCenter.h"
#include "vehicles/scenery/MapSkinIndex.h"

namespace game {

// The last step installs a function, not a number: it reads SceneChanger::index on each call, so a
// scene dressed later is seen without registering again.
void RegisterMapChoiceTypes(engine::TypeRegistry& registry) {
    // "FreashSceneChoose", "BuyYes" and "GoShop" are also written as strings in SceneButton.cpp;
    // renaming one means changing both places.
    registry.Type<SceneButton>("SceneButton")
        .Base<engine::Behaviour>()
        .Field("sceneName", &SceneButton::sceneName)
        .Field("needCoin", &SceneButton::needCoin)
        .Field("view", &SceneButton::view)
        .Field("lockImage", &SceneButton::lockImage)
        .Field("outLine", &SceneButton::outLine)
        .Field("buyButton", &SceneButton::buyButton)
        .Method("LoadData", &SceneButton::LoadData)
        .Method("FreashSceneChoose", &SceneButton::FreashSceneChoose)
        .Method("OnClick", &SceneButton::OnClick)
        .Method("OnBuy", &SceneButton::OnBuy)
        .Method("BuyYes", &SceneButton::BuyYes)
        .Method("GoShop", &SceneButton::GoShop);
    // SceneSelect::Start observes under the name "FreashInfo" and the chosen card posts it, so
    // those strings and this one have to stay equal.
    registry.Type<SceneSelect>("SceneSelect")
        .Base<engine::Behaviour>()
        .Field("sceneCreator", &SceneSelect::sceneCreator)
        .Field("nowButton", &SceneSelect::nowButton)
        .Field("info", &SceneSelect::info)
        .Method("FreashInfo", &SceneSelect::FreashInfo)
        .Method("Sake", &SceneSelect::Sake)
        .Method("OnBack", &SceneSelect::OnBack)
        .Method("OnNext", &SceneSelect::OnNext);
    registry.Type<MapViewInfo>("MapViewInfo")
        .Base<engine::Behaviour>()
        .Field("name", &MapViewInfo::name)
        .Field("view", &MapViewInfo::view)
        .Field("lockImage", &MapViewInfo::lockImage);
    registry.Type<SceneChanger>("SceneChanger")
        .Base<engine::Behaviour>()
        .Field("road", &SceneChanger::road)
        .Field("cliff", &SceneChanger::cliff)
        .Field("two", &SceneChanger::two)
        .Field("ground", &SceneChanger::ground)
        .Field("bottom", &SceneChanger::bottom)
        .Method("FreashScene", &SceneChanger::FreashScene);
    // The scenery placeholders ask for the chosen map's look through their own seam.
    MapSkinIndex::current = [] { return SceneChanger::index; };
}

}  // namespace game
