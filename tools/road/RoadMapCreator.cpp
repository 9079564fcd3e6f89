/*
 * Walks the grid from cell to cell, placing a random tile at each successful step and recording
 * enough to lay the same road again. CrearWorld clears the old road, calls CreatOne repeatedly,
 * then adds the start and end tiles, whose placements have their own fields. The exit stored in
 * the last tile's Map decides the next cell. mapsName, mapsPosition and mapsAnlge are parallel
 * lists, one entry per finished random tile; CreatLevel reads them by index, so they must grow and
 * clear together.
 */
#include "tools/road/RoadMapCreator.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"

namespace game {

void RoadMapCreator::Start() {
    if (!autoCreat) return;
    // A level saved after generating keeps the generated tiles as the generator's children
    // beside the records; the rebuild lays the same road, so the saved copy would lie twice.
    for (auto& tile : loadmap)
        if (tile && tile->transform()->IsChildOf(transform())) {
            tile->gameObject()->SetActive(false);  // out of the physics before the rebuilt road's markers meet
            engine::Object::Destroy(tile->gameObject());
        }
    // Tiles that are no longer under the generator stay in the scene; only the references to them
    // are dropped.
    loadmap.clear();
    CreatLevel();
}

void RoadMapCreator::Clear() {
    nowIndex = 0;
    nowVec = {0, 0};
    // Immediate destruction takes the old tiles out of the scene before CrearWorld places new
    // ones.
    for (auto& tile : loadmap)
        if (tile) engine::Object::DestroyImmediate(tile->gameObject());
    mapIndex.clear();
    loadmap.clear();
    mapsName.clear();
    mapsPosition.clear();
    mapsAnlge.clear();
}

bool RoadMapCreator::ChargeQuotas(const Map& tile) {
    // A quota charged by an earlier flag stays charged when a later flag refuses the tile.
    const std::pair<bool, int*> charges[] = {
        {tile.easy, &easyCountSave}, {tile.medium, &mediumCountSave}, {tile.hard, &hardCountSave}};
    // With easy 2 and hard 0, a tile flagged both easy and hard lowers easy to 1 and is then
    // refused. A tile with no flags is accepted without any charge.
    for (auto [flagged, left] : charges) {
        if (!flagged) continue;
        if (*left == 0) return false;
        --*left;
    }
    return true;
}

bool RoadMapCreator::Placeable(const engine::GameObject* original) const {
    // Null passes because the callers test for it themselves. The argument true extends the search
    // to inactive children.
    if (!original || original->GetComponentsInChildren<RoadMapCreator>(true).empty()) return true;
    engine::Debug::LogError("RoadMapCreator: the tile \"" + original->name() + "\" holds a road generator", this);
    return false;
}

bool RoadMapCreator::CreatOne() {
    if (maps.empty()) {
        engine::Debug::LogError("RoadMapCreator: no tile templates in maps", this);
        return false;
    }
    engine::GameObject* original = maps[engine::Random::Range(0, static_cast<int>(maps.size()))].get();
    const Map* templ = original ? original->GetComponent<Map>() : nullptr;
    if (!templ || !Placeable(original)) {
        engine::Debug::LogError("RoadMapCreator: a tile template without a Map", this);
        return false;
    }
    // A refused tile uses up an attempt but is no fault, so generation goes on with another draw.
    if (!ChargeQuotas(*templ)) return true;

    // The first tile is entered along (0, 1), which puts it at cell (0, 1), position (0, 0, 130),
    // next to the start tile at the origin. If it exits along (1, 0), the next cell is (1, 1).
    const engine::Vector2 entry = nowIndex == 0 || loadmap.empty() || !loadmap.back() ? engine::Vector2{0, 1}
                                                                                       : loadmap.back()->outMapVec;
    nowVec = nowVec + entry;
    engine::GameObject* tile = engine::Instantiate(original, CellPosition(nowVec), engine::Quaternion::identity());
    // CreatLevel finds the template again by this name, so the copy must carry it exactly.
    tile->set_name(original->name());
    Map* map = tile->GetComponent<Map>();
    const bool turned = map->ChooseRotateRandom(entry);
    tile->transform()->SetParent(transform(), true);
    // Added even when turning failed, so that Clear can still find and destroy the tile; the
    // replay records below are skipped in that case.
    loadmap.emplace_back(map);
    if (!turned) return false;
    mapIndex.push_back(nowVec);
    mapsName.push_back(tile->name());
    mapsPosition.push_back(tile->transform()->position());
    // Read after the turn, so the record holds the chosen yaw and the replay needs no exit table.
    mapsAnlge.push_back(tile->transform()->eulerAngles());
    ++nowIndex;
    return true;
}

float RoadMapCreator::EndYaw(engine::Vector2 lastExit) {
    // An exit along +x gets yaw 270, which faces -x; directions not listed, (0, -1) among them,
    // get 0.
    if (lastExit == engine::Vector2{1, 0}) return 270;
    if (lastExit == engine::Vector2{-1, 0}) return 90;
    if (lastExit == engine::Vector2{0, 1}) return 180;
    return 0;
}

void RoadMapCreator::CrearWorld() {
    Clear();
    // Charging works on copies, so the configured quotas survive for the next run. It stops at
    // zero, so only a negative configured quota keeps the loop from starting.
    easyCountSave = easyCount;
    mediumCountSave = mediumCount;
    hardCountSave = hardCount;
    // The attempts, not the quotas, bound the road: an attempt that places nothing counts.
    for (int i = 0; i < kAttempts && easyCountSave >= 0 && mediumCountSave >= 0 && hardCountSave >= 0; ++i)
        if (!CreatOne()) return;

    Map* start = startMap ? startMap->GetComponent<Map>() : nullptr;
    Map* end = endMap ? endMap->GetComponent<Map>() : nullptr;
    if (!start || !end || !Placeable(startMap.get()) || !Placeable(endMap.get())) {
        engine::Debug::LogError("RoadMapCreator: the start and end tiles need a Map", this);
        return;
    }
    engine::GameObject* first = engine::Instantiate(startMap.get(), engine::Vector3{}, engine::Quaternion::identity());
    // Put in front to keep loadmap in road order; back() is still the last random tile, or the
    // start tile itself if none was placed.
    loadmap.insert(loadmap.begin(), engine::Ref<Map>(first->GetComponent<Map>()));
    first->transform()->SetParent(transform(), true);
    startMapPosition = first->transform()->position();
    startMapAngle = first->transform()->eulerAngles();

    const engine::Vector2 lastExit = loadmap.back() ? loadmap.back()->outMapVec : engine::Vector2{0, 1};
    nowVec = nowVec + lastExit;
    engine::GameObject* last = engine::Instantiate(endMap.get(), CellPosition(nowVec), engine::Quaternion::identity());
    last->transform()->set_eulerAngles({0, EndYaw(lastExit), 0});
    loadmap.emplace_back(last->GetComponent<Map>());
    last->transform()->SetParent(transform(), true);
    endMapPosition = last->transform()->position();
    endMapAngle = last->transform()->eulerAngles();

    // Counts the random tiles only: ten of them give 130, with the start and end tiles left out.
    BestTime = static_cast<float>(mapsName.size()) * 13;
}

void RoadMapCreator::CreatLevel() {
    // The shortest list sets the limit, so records of unequal length are never read past their
    // end.
    const size_t n = std::min({mapsName.size(), mapsPosition.size(), mapsAnlge.size()});
    for (size_t i = 0; i < n; ++i)
        for (const auto& original : maps)
            if (original && original->name() == mapsName[i] && Placeable(original.get()))
                engine::Instantiate(original.get(), mapsPosition[i], engine::Quaternion::Euler(mapsAnlge[i]));
    if (startMap && Placeable(startMap.get())) engine::Instantiate(startMap.get(), startMapPosition, engine::Quaternion::Euler(startMapAngle));
    if (endMap && Placeable(endMap.get())) engine::Instantiate(endMap.get(), endMapPosition, engine::Quaternion::Euler(endMapAngle));
}

}  // namespace game
