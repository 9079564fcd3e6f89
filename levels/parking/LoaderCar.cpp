/*
 * Spawns the player's chosen car, registers it with the level rule and camera, sets it at this
 * node and gives it the objects waiting below the node. MissionStart runs these steps in a fixed
 * order, because loaderCar fills the car reference and the rule's userCar that the later steps
 * depend on.
 */
#include "levels/parking/LoaderCar.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/physics/CarController.h"
#include "platform/physics/TruckTrailer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "shell/data/Main.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/parking/DinosaurCarContral.h"
#include "levels/rule/FreshCarColliders.h"
#include "vehicles/camera/SmoothFollow.h"

namespace game {
namespace {

constexpr const char* kFallbackCar = "car1";

void HideMarker(engine::GameObject* marker) {
    if (!marker) return;
    if (auto* renderer = marker->GetComponent<engine::MeshRenderer>()) renderer->set_enabled(false);
}

}  // namespace

void LoaderCar::GetExData() {
    MissionNode::GetExData();
    RegisterValue(isLoadDinosaur, "isLoadDinosaur");
}

void LoaderCar::MissionStart() {
    MissionNode::MissionStart();
    loaderCar();
    setCarposition();
    // When the spawn fails, car stays null, placing and loading are skipped, and the node still
    // completes.
    if (car) HandOverLoad(car.get());
    MissionComplete();
}

std::string LoaderCar::CarKeyFor(const std::string& stored) {
    const std::vector<std::string>* cars = Main::Sington()->GetKeysBySchema("Car");
    // The key is checked against the table before it becomes part of a resource path. A missing
    // table counts as an unknown key, so the fallback is used then too.
    const bool known = cars && std::find(cars->begin(), cars->end(), stored) != cars->end();
    if (known && engine::Resources::Load<engine::ObjectTemplate>("Bus/" + stored)) return stored;
    engine::Debug::LogError("The chosen car \"" + stored + "\" has no vehicle; " + kFallbackCar + " is used");
    return kFallbackCar;
}

void LoaderCar::loaderCar() {
    const std::string key = CarKeyFor(Main::Sington()->GetUserData()->nowcar());
    auto* prefab = engine::Resources::Load<engine::ObjectTemplate>(std::string("Bus/") + key);
    engine::GameObject* spawned = prefab ? engine::Instantiate(prefab) : nullptr;
    // CarKeyFor returns the fallback key without checking its template, so the load can still come
    // back empty here.
    if (!spawned) {
        engine::Debug::LogError("No vehicle template \"Bus/" + key + "\"; the level runs without a car", this);
        return;
    }
    car = spawned;
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) {
        rule->userCar = spawned->GetComponent<engine::CarController>();
        rule->userTruckTrailer = spawned->GetComponentInChildren<engine::TruckTrailer>(true);
        if (rule->followCamera) rule->followCamera->target = spawned->transform();
    }
    // Only the renderers go off; the node's transform is still needed to place the car and to find
    // its load.
    HideMarker(gameObject());
    HideMarker(dire.get());
}

void LoaderCar::HandOverLoad(engine::GameObject* spawned) {
    // A level gives the car its load (a truck's goods, say) as objects under this node, laid
    // out as on the car and left inactive until the car is there to carry them.
    std::vector<engine::Transform*> load;
    // The items are gathered first because SetParent takes them out of the child list this loop
    // walks. The direction object and child mission nodes stay behind.
    for (engine::Transform* child : transform()->children())
        if (child && child->gameObject() != dire.get() && !child->gameObject()->GetComponent<MissionNode>())
            load.push_back(child);
    for (engine::Transform* item : load) {
        // Passing false keeps the local pose: an item at (0, 1, -2) under the node ends up at (0,
        // 1, -2) on the car.
        item->SetParent(spawned->transform(), false);
        item->gameObject()->SetActive(true);
    }
}

void LoaderCar::setCarposition() {
    if (!car) return;
    if (auto* controller = car->GetComponent<engine::CarController>()) controller->canControl = true;
    engine::Transform* t = car->transform();
    // The car starts above the node, so with the default offset of 1 a node at height 3 puts it at
    // height 4.
    t->set_position(transform()->position() + engine::Vector3::up() * upInitOffset);
    t->set_rotation(transform()->rotation());
    // This follows the move, so the wheel colliders are refreshed with the car already in its new
    // place.
    if (auto* colliders = car->GetComponent<FreshCarColliders>()) colliders->freshWheelColliders();
    if (auto* truck = car->GetComponent<DinosaurCarContral>()) truck->initCar(isLoadDinosaur);
    // The rule comes last, when the car is posed and its cage parts are set.
    if (CarParkGameRule* rule = CarParkGameRule::single.get()) rule->initcar(isLoadDinosaur);
}

}  // namespace game
