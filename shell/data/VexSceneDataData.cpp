/*
 * Lists the loaded and saved fields of VexSceneDataData, pairing each name with the member it
 * fills.
 */
#include "shell/data/VexSceneDataData.h"

namespace game {

std::span<const VexField<VexSceneDataData>> VexSceneDataData::Fields() {
    // Static, because the returned span only points at the array. Each name is both the table
    // field and the end of the save key, so renaming one orphans its saved entries.
    static const VexField<VexSceneDataData> fields[] = {
        {"isunlcok", &VexSceneDataData::_isunlcok},
        {"money", &VexSceneDataData::_money},
        {"itemSkin", &VexSceneDataData::_itemSkin},
        {"light", &VexSceneDataData::_light},
        {"sceneName", &VexSceneDataData::_sceneName},
        {"viewImage", &VexSceneDataData::_viewImage},
        {"roadTexture", &VexSceneDataData::_roadTexture},
        {"cliffTexture", &VexSceneDataData::_cliffTexture},
        {"groundTexture", &VexSceneDataData::_groundTexture},
        {"twoTexture", &VexSceneDataData::_twoTexture},
        {"bottomTexture", &VexSceneDataData::_bottomTexture},
        {"info", &VexSceneDataData::_info},
        {"sceneShowName", &VexSceneDataData::_sceneShowName},
    };
    return fields;
}

}  // namespace game
