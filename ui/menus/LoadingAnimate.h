#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "shell/scenes/Loading.h"

namespace game {

// Scene data of the loading screen's car; it has no behaviour.
class LoadingAnimate : public engine::Behaviour {
public:
    engine::Ref<Loading> loading;
    engine::Ref<engine::RectTransform> car;
};

}  // namespace game
