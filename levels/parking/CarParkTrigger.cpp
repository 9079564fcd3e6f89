/*
 * Decides whether the object that entered may finish the transport, and passes the win on to the
 * linked node. Without that node nothing happens.
 */
#include "levels/parking/CarParkTrigger.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "levels/rule/CarParkGameRule.h"
#include "levels/parking/DinosaurCarParkNode.h"

namespace game {
namespace {

constexpr int kSteeredDinosaurLayer = 20;
constexpr std::array<int, 8> kDinosaurFinishLevels{1, 6, 11, 16, 22, 27, 32, 37};

}  // namespace

void CarParkTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    bool finishes = go->CompareTag("Player");
    // The "Player" tag is enough on every level, while layer 20 counts only on the listed ones: it
    // finishes level 6 but not level 7.
    if (!finishes && go->layer() == kSteeredDinosaurLayer && CarParkGameRule::single) {
        const int level = CarParkGameRule::single->level;
        finishes = std::find(kDinosaurFinishLevels.begin(), kDinosaurFinishLevels.end(), level) !=
                   kDinosaurFinishLevels.end();
    }
    if (finishes && dcp) dcp->completeLevel();
}

}  // namespace game
