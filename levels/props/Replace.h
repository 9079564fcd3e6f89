#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/runtime/ObjectTemplate.h"

namespace game {

// A placeholder that puts a copy of `replaceObj` in its place (same parent, position and
// rotation) as soon as it is made, and goes.
class Replace : public engine::Behaviour {
public:
    engine::Ref<engine::ObjectTemplate> replaceObj;

    void Awake() override;
};

}  // namespace game
