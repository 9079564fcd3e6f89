#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/TouchKitAxis.h"
#include "platform/ui/Button.h"

namespace game {

// A touch-kit axis steered by two buttons: held, the value moves toward the held button's
// direction (the newer one when both are held) at `responseSpeed`; released, back to 0 at
// `returnToCentreSpeed`, on scaled time, so it holds still while the game is paused.
class MobileButtonDirHandle : public engine::Behaviour {
public:
    std::string axisName = "Horizontal";
    float responseSpeed = 3.0f;
    float returnToCentreSpeed = 3.0f;
    std::shared_ptr<engine::TouchKitAxis> m_Axis;  // made once, kept for the component's life
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> subButton;
    float nowValue = 0.0f;
    bool isAdd = false;
    bool isSub = false;
    float lastDir = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnAddDown();
    void OnAddUp();
    void OnSubDown();
    void OnSubUp();
};

}  // namespace game
