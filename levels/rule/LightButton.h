#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// The head-light switch of the HUD, remembered under "OpenLight". The light belongs to the
// spawned car, so it keeps looking for it every half second until there is one.
class LightButton : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> freash;
    bool isOpen = false;
    engine::Ref<engine::GameObject> light;

    void Start() override;
    void Init();
    void Open();
    void Close();
    void Click();
};

}  // namespace game
