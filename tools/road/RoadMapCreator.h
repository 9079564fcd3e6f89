#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "tools/road/Map.h"

namespace game {

// Builds a road level from square tiles on a 130-unit grid. In the editor `CrearWorld`
// chains random tiles under the difficulty quotas and records every placement; when the
// level plays, `CreatLevel` lays the recorded road again without drawing anything.
class RoadMapCreator : public engine::Behaviour {
public:
    static constexpr float kCell = 130.0f;
    static constexpr int kAttempts = 1000;

    bool autoCreat = true;
    std::vector<engine::Ref<engine::GameObject>> maps;
    int easyCount = 0;
    int mediumCount = 0;
    int hardCount = 0;
    int easyCountSave = 0;
    int mediumCountSave = 0;
    int hardCountSave = 0;
    engine::Ref<engine::GameObject> startMap;
    engine::Ref<engine::GameObject> endMap;
    std::vector<engine::Vector2> mapIndex;
    std::vector<engine::Ref<Map>> loadmap;
    int nowIndex = 0;
    engine::Vector2 nowVec;
    std::vector<std::string> mapsName;
    std::vector<engine::Vector3> mapsPosition;
    std::vector<engine::Vector3> mapsAnlge;
    engine::Vector3 startMapPosition;
    engine::Vector3 startMapAngle;
    engine::Vector3 endMapPosition;
    engine::Vector3 endMapAngle;
    float BestTime = 0;

    // Lays the recorded road when `autoCreat` is set, after removing the generated copy a
    // level saved from the editor keeps under the generator.
    void Start() override;

    void CrearWorld();
    void Clear();
    // False (with an error line) on a fault that stops the generation: no template, a
    // template without a Map, a missing or malformed exit table.
    bool CreatOne();
    void CreatLevel();

private:
    static engine::Vector3 CellPosition(engine::Vector2 cell) { return {cell.x * kCell, 0, cell.y * kCell}; }
    // The end tile faces back along the road's last exit.
    static float EndYaw(engine::Vector2 lastExit);
    bool ChargeQuotas(const Map& tile);
    // A template holding a generator would lay a road again in every copy, without end.
    bool Placeable(const engine::GameObject* original) const;
};

}  // namespace game
