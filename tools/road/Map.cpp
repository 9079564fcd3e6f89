/*
 * Prepares a road tile in two separate stages. During generation ChooseRotateRandom picks a yaw
 * from an exit table and leaves the matching exit in outMapVec for the next tile. At run time
 * Awake collects the renderers and schedules batching, and Start switches off the unused skin
 * children.
 */
#include "tools/road/Map.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Random.h"
#include "platform/render/StaticBatchingUtility.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "vehicles/scenery/MapSkinIndex.h"

namespace game {

void Map::Awake() {
    list.clear();
    // Collected before Start hides any variant. SetVisibal later enables only renderers, so a
    // variant whose object is inactive stays hidden.
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>()) list.emplace_back(r);
    Invoke("BatchObj", 0.1f);
}

void Map::Start() {
    // A tile without a child "0" is taken to have no skin variants.
    if (!transform()->Find("0")) return;
    const std::string skin = std::to_string(MapSkinIndex::Current());
    for (const char* name : {"0", "1", "2", "3"}) {
        // An index outside 0 to 3 matches no name, so all four children are switched off.
        if (skin == name) continue;
        engine::Transform* child = transform()->Find(name);
        if (!child) {
            engine::Debug::LogError("Map: the tile \"" + gameObject()->name() + "\" has no skin child \"" + name + "\"",
                                    this);
            return;
        }
        child->gameObject()->SetActive(false);
    }
}

bool Map::ChooseRotateRandom(engine::Vector2 entry) {
    const char* path = is90 ? "RoadMapData/90Road" : "RoadMapData/0Road";
    const auto* table = engine::Resources::Load<engine::ObjectTemplate>(path);
    engine::GameObject* copy = table ? engine::Instantiate(table) : nullptr;
    Map* rows = copy ? copy->GetComponent<Map>() : nullptr;
    if (!rows) {
        engine::Debug::LogError(std::string("Map: no exit table with a Map at \"") + path + "\"", this);
        if (copy) engine::Object::DestroyImmediate(copy);
        return false;
    }
    // The rows are copied out first because the temporary table object is destroyed on the next
    // line.
    mapDatas = rows->mapDatas;
    engine::Object::DestroyImmediate(copy);
    for (const MapData& row : mapDatas) {
        if (!(row.inMap == entry)) continue;
        if (row.outMap.empty()) return true;
        // The upper bound is exclusive: three exits give k from 0 to 2, and k picks both the yaw
        // and its exit.
        const int k = engine::Random::Range(0, static_cast<int>(row.outMap.size()));
        if (k >= static_cast<int>(row.outRotate.size())) {
            engine::Debug::LogError(std::string("Map: a row of \"") + path + "\" has fewer yaws than exits", this);
            return false;
        }
        transform()->set_eulerAngles({0, row.outRotate[k], 0});
        outMapVec = row.outMap[k];
        return true;
    }
    // No row for this entry is not a fault: the yaw and outMapVec stay as they were.
    return true;
}

void Map::SetVisibal() {
    for (auto& r : list)
        if (r) r->set_enabled(true);
}

void Map::SetDisVisibal() {
    for (auto& r : list)
        if (r) r->set_enabled(false);
}

void Map::BatchObj() { engine::StaticBatchingUtility::Combine(gameObject()); }

}  // namespace game
