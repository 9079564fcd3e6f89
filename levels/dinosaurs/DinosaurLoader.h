#pragma once

#include <vector>

#include "levels/nodes/MissionNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/runtime/ObjectTemplate.h"

namespace game {

// A dinosaur level's spawn: draws one of the park's dinosaurs, puts it at `position`, hands
// the HUD and the camera over to it and completes at once.
class DinosaurLoader : public MissionNode {
public:
    static constexpr int kChoices = 7;

    std::vector<engine::Ref<engine::ObjectTemplate>> dinosaurs;
    int dinoNum = 0;
    engine::Ref<engine::Transform> position;
    engine::Ref<engine::GameObject> dinosaur;

    void Start() override {}
    void MissionStart() override;

    void openDinosaurContral();
    void closeDinosaurContral();
    void initCamera();

    // The entry a draw of 0..6 lands on: a park with fewer dinosaurs wraps round its list.
    static int PickIndex(int drawn, int count);

private:
    void Spawn();
};

}  // namespace game
