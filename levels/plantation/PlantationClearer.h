#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/physics/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SkidMarks.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/ObjectTemplate.h"
#include "levels/joints/JointItem.h"

namespace engine {
class Collider;
}

namespace game {

class PlantationMission;

// The plough on a tractor. Lowered, on a car the player controls, moving forward fast enough,
// it works: its trigger strikes off the fields' "Goods" volumes, it leaves a furrow and its
// particles play. Whether it works is looked at every `skidMarkInterval` seconds.
class PlantationClearer : public engine::Behaviour {
public:
    engine::Ref<engine::CarController> userCar;
    engine::Ref<engine::Rigidbody> targetRigidbody;
    engine::Ref<PlantationMission> currentMission;
    float minSpeed = 0.2f;
    float skidMarkInterval = 0.2f;
    float skidMarkIntervalLeft = 0.2f;
    engine::Ref<engine::Transform> roadLeftPoint;
    engine::Ref<engine::Transform> roadRightPoint;
    engine::Ref<engine::Transform> roadCenterRoot;
    engine::Ref<engine::Transform> roadCenter;
    float roadStrength = 0.9f;
    engine::Ref<engine::SkidMarks> roadSkidmarks;
    engine::Ref<engine::ObjectTemplate> roadSkidmarksPrefab;
    int lastSkidmark = -1;
    float detectDistance = 20.0f;
    int groundLayer = 0;
    float roadWidth = 3.0f;
    float roadforwardDistance = 1.0f;
    engine::Ref<engine::Transform> particlesRoot;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    engine::Vector2 colterItemPercentState;  // arm percent raised (x) and lowered (y)
    std::string colterChangeStateSound;
    bool colterChangeStateWithTween = true;
    engine::Ref<JointItems::JointItem> colterItem;
    bool playParticlesFlag = false;
    bool inOpen = true;

    void Awake() override;
    void Start() override { FindCar(); }
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void ToggleClearer() { ToggleClearer(!inOpen); }
    void ToggleClearer(bool flag);
    bool IsInClearProcess() const;
    engine::Vector3 GetGroundPosition(engine::Vector3 position) const;
    // Editor command: the particle systems under particlesRoot.
    void GetParticles();

private:
    void FindCar();
    void FreshRoad();
    void AddFurrowPoint();
    void StopParticles();
};

}  // namespace game
