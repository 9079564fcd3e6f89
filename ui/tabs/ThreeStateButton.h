#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

// The look of a tab or panel button: chosen (its "SelectedImage" child shown), normal, and an
// alert dot ("RedPoint") on or off. The references are filled from the object and its two
// children when the component is reset and are saved with the scene.
class ThreeStateButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> redPoint;
    engine::Ref<engine::GameObject> selectedObj;
    bool choosed = false;

    // A chosen button hides its alert dot's image: the selection already draws the eye.
    void SetChoosed(bool setChoosed);
    void SetResPoint(bool setEnable);
    void SetLight(bool isLight);
    void VirtualFirstButtonClick() {}
    // Takes the button of its own object and the two named children.
    void Reset();
};

}  // namespace game
