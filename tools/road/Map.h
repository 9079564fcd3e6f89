#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/render/Renderer.h"

namespace game {

// One row of an exit table: for a tile entered along `inMap`, the yaw candidates and the
// exit direction each of them gives (same index).
struct MapData {
    engine::Vector2 inMap;
    std::vector<float> outRotate;
    std::vector<engine::Vector2> outMap;
};

// A road tile. It carries its difficulty, turns itself for the direction the road enters
// it, shows only the scenery variant of the chosen map and batches its meshes once placed.
class Map : public engine::Behaviour {
public:
    bool easy = false;
    bool medium = false;
    bool hard = false;
    std::vector<engine::Ref<engine::Renderer>> list;
    std::vector<MapData> mapDatas;
    bool is90 = false;
    engine::Vector2 outMapVec;

    void Awake() override;
    void Start() override;

    // False (with an error line) when the exit table is missing or a row is malformed:
    // the generator stops there.
    bool ChooseRotateRandom(engine::Vector2 entry);
    void SetVisibal();
    void SetDisVisibal();
    void BatchObj();
};

}  // namespace game
