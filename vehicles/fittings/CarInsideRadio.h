#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The equaliser display of the in-car radio: its bars bounce while music plays and sink
// when it stops. Started and stopped by scene events.
class CarInsideRadio : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> bars;

    static constexpr float kBarWidth = 15.0f;

    void StartPlay();
    void StopPlay();
};

}  // namespace game
