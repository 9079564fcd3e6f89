/*
 * Drives the plough on a car: it finds the car, raises or lowers the arm, lays the furrow and
 * decides whether the plough is working. Update runs a countdown while the plough is lowered, and
 * FreshRoad, at its end, adds a furrow point and stores the answer of IsInClearProcess in
 * playParticlesFlag. That flag steers the particles here and is also what PlantationTrigger reads
 * before it strikes a volume off. ToggleClearer starts and ends a furrow, with lastSkidmark
 * linking one point to the next.
 */
#include "levels/plantation/PlantationClearer.h"

#include "platform/audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/Time.h"
#include "levels/plantation/PlantationMission.h"
#include "levels/props/SetGroundPosition.h"

namespace game {

void PlantationClearer::Awake() {
    if (!roadCenterRoot || !roadCenter) return;
    // The centre must be placed first, since both edge points are measured from it: a roadWidth of
    // 3 puts them 1.5 to either side.
    roadCenter->set_position(roadCenterRoot->position() + roadCenterRoot->forward() * roadforwardDistance);
    const engine::Vector3 side = roadCenter->right() * (roadWidth / 2.0f);
    if (roadRightPoint) roadRightPoint->set_position(roadCenter->position() + side);
    if (roadLeftPoint) roadLeftPoint->set_position(roadCenter->position() - side);
}

void PlantationClearer::FindCar() {
    // A car that is already assigned ends the search here, so its targetRigidbody has to be
    // assigned with it; without a body the plough never counts as working.
    if (userCar) return;
    userCar = engine::Ref<engine::CarController>(GetComponentInParent<engine::CarController>());
    if (userCar) targetRigidbody = engine::Ref<engine::Rigidbody>(userCar->gameObject()->GetComponent<engine::Rigidbody>());
}

void PlantationClearer::Update() {
    FindCar();
    if (!userCar) return;
    if (!inOpen || !roadSkidmarksPrefab) return;
    // FreshRoad sets the countdown back to skidMarkInterval, so a negative interval would stop the
    // refreshes until the plough is lowered again.
    if (skidMarkIntervalLeft >= 0.0f) {
        skidMarkIntervalLeft -= engine::Time::deltaTime();
        if (skidMarkIntervalLeft <= 0.0f) FreshRoad();
    }
}

void PlantationClearer::AddFurrowPoint() {
    if (!roadSkidmarks || !roadLeftPoint) return;
    // Passing the previous index joins the new point to the furrow so far; -1 means there is none
    // to join.
    lastSkidmark = roadSkidmarks->AddSkidMark(GetGroundPosition(roadLeftPoint->position()), engine::Vector3::up(),
                                              roadStrength, lastSkidmark);
}

void PlantationClearer::FreshRoad() {
    // The marks object is made once, on first use, and its width is taken from the edge points
    // that Awake placed.
    if (!roadSkidmarks && roadSkidmarksPrefab) {
        if (engine::GameObject* made = engine::Instantiate(roadSkidmarksPrefab.get())) {
            roadSkidmarks = engine::Ref<engine::SkidMarks>(made->GetComponent<engine::SkidMarks>());
            if (roadSkidmarks && roadLeftPoint && roadRightPoint)
                roadSkidmarks->markWidth = engine::Vector3::Distance(roadLeftPoint->position(), roadRightPoint->position());
        }
    }
    AddFurrowPoint();
    playParticlesFlag = IsInClearProcess();
    for (const auto& p : particles) {
        if (!p) continue;
        // Asking each system whether it plays, instead of watching the flag change, lets particles
        // stopped by ToggleClearer start again at the next refresh.
        if (playParticlesFlag && !p->isPlaying()) p->Play();
        else if (!playParticlesFlag && p->isPlaying()) p->Stop();
    }
    skidMarkIntervalLeft = skidMarkInterval;
}

bool PlantationClearer::IsInClearProcess() const {
    if (!userCar || !userCar->canControl || !inOpen || !targetRigidbody) return false;
    // In the plough's own axes z is the forward speed, so reversing gives a negative value and
    // sliding sideways adds nothing.
    const engine::Vector3 local = transform()->InverseTransformDirection(targetRigidbody->velocity());
    return local.z >= minSpeed;
}

void PlantationClearer::StopParticles() {
    for (const auto& p : particles)
        if (p) p->Stop();
}

void PlantationClearer::ToggleClearer(bool flag) {
    inOpen = flag;
    StopParticles();
    // A raised plough is not working: without this its trigger would go on striking off
    // until it is lowered again, since the working test only runs while it is lowered.
    if (!flag) playParticlesFlag = false;
    if (colterItem) colterItem->SetPercentValue(flag ? colterItemPercentState.y : colterItemPercentState.x,
                                                colterChangeStateWithTween);
    if (!colterChangeStateSound.empty()) engine::AudioManager::PlaySound(colterChangeStateSound);
    if (flag) {
        // Zero makes the next Update refresh at once instead of after a full interval.
        skidMarkIntervalLeft = 0.0f;
    } else if (lastSkidmark != -1) {
        // One last point brings the furrow up to where the plough was raised; forgetting the index
        // then keeps the next furrow from being joined to this one.
        AddFurrowPoint();
        lastSkidmark = -1;
    }
}

engine::Vector3 PlantationClearer::GetGroundPosition(engine::Vector3 position) const {
    return SetGroundPosition::GetGroundPosition(position, detectDistance, groundLayer);
}

void PlantationClearer::GetParticles() {
    particles.clear();
    if (!particlesRoot) return;
    for (auto* p : particlesRoot->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) particles.emplace_back(p);
}

void PlantationClearer::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Goods")) return;
    engine::Transform* parent = other->transform()->parent();
    // Only notes the field, looking no higher than the direct parent, and becomes empty when that
    // holds none; the striking off is PlantationTrigger's work.
    currentMission = engine::Ref<PlantationMission>(parent ? parent->gameObject()->GetComponent<PlantationMission>() : nullptr);
}

}  // namespace game
