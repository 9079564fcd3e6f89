#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"

namespace game {

// The two-icon pop that a locked map card plays: each icon snaps to half its size and
// springs back, the second icon first.
class UnlockAnimate : public engine::Behaviour {
public:
    // Icon 0 and icon 1.
    std::vector<engine::Ref<engine::Transform>> list;
    engine::Vector3 s1;
    engine::Vector3 s2;

    void Start() override;
    void shake();
    void Play1();
    void Play2();

private:
    engine::Transform* Icon(size_t index) const;
};

}  // namespace game
