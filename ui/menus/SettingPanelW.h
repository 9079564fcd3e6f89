#pragma once

#include "platform/core/Ref.h"
#include "ui/Widget.h"

namespace engine {
class Image;
}

namespace game {

// The settings panel opened from the top bar; it tints its colour image a moment after opening.
class SettingPanelW : public Tessaly::Widget::Widget {
public:
    engine::Ref<engine::Image> colorImage;

    void Awake() override {}
    void SetColor();
    void DoChange();
};

}  // namespace game
