#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "levels/nodes/MissionNode.h"

namespace game {

// Spawns the car chosen in the garage ("Bus/" + its item key) at this node, hands it to the
// level rule and the follow camera, and completes at once. Objects that a level places under
// this node (other than nodes) are the car's load: they move onto the car as it spawns.
class LoaderCar : public MissionNode {
public:
    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::GameObject> dire;
    float upInitOffset = 1.0f;
    bool isLoadDinosaur = true;

    void GetExData() override;
    void MissionStart() override;
    // Its first-frame step does nothing: the chain starts it.
    void Start() override {}

    void loaderCar();
    void setCarposition();

    // The car template's item key for a stored choice: only keys of the car table are used,
    // anything else (or a key without a template) falls back to the first car.
    static std::string CarKeyFor(const std::string& stored);

private:
    void HandOverLoad(engine::GameObject* spawned);
};

}  // namespace game
