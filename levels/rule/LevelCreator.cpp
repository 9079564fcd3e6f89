/*
 * Thins out a level's candidate objects by taking the survivors out of the lists and destroying
 * what remains. The start point is placed in between, while the spot it copies still exists.
 */
#include "levels/rule/LevelCreator.h"

#include "platform/core/Debug.h"
#include "platform/core/Random.h"

namespace game {
namespace {

// Removes and returns a uniformly chosen entry; an empty list gives nothing.
engine::Ref<engine::GameObject> TakeRandom(std::vector<engine::Ref<engine::GameObject>>& list) {
    if (list.empty()) return {};
    // The upper bound is exclusive, so the index stays within the list.
    int index = engine::Random::Range(0, static_cast<int>(list.size()));
    engine::Ref<engine::GameObject> taken = list[index];
    list.erase(list.begin() + index);
    return taken;
}

}  // namespace

void LevelCreator::CreartLevel() {
    // Taken objects leave the list and so escape the destruction below: with 6 spots and number 4,
    // two remain, and one of them gives the start position.
    for (int i = 0; i < number; ++i) TakeRandom(missionlist);
    if (missionlist.empty()) {
        engine::Debug::LogError("LevelCreator: no mission spot is left for the start point", gameObject());
    } else if (startpoint) {
        const auto& spot = missionlist[engine::Random::Range(0, static_cast<int>(missionlist.size()))];
        if (spot) {
            startpoint->set_position(spot->transform()->position());
            startpoint->set_rotation(spot->transform()->rotation());
        }
    }
    TakeRandom(finallist);
    if (startpoint) startpoint->Translate(engine::Vector3(0, 2.5f, 0));
    for (auto* list : {&missionlist, &finallist})
        for (auto& go : *list)
            if (go) engine::Object::DestroyImmediate(go.get());
}

}  // namespace game
