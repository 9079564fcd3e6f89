#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game::stop_boarding {

// What bus stops and cargo pickups share: the vehicle's door tweens, the test whether anyone
// is still walking, and the end, when the whole stop goes.
void OpenDoor();

template <class Person>
bool AnyActive(const std::vector<engine::Ref<Person>>& people) {
    for (const auto& person : people)
        if (person && person->gameObject()->activeSelf()) return true;
    return false;
}

// Removes the stop the mission belongs to (its parent), closes the door and tells the level.
void Finish(engine::Behaviour* mission);

}  // namespace game::stop_boarding
