#pragma once

#include "ui/Widget.h"

namespace game {

// The settings panel (sound and music switches live in its content).
class SettingPanel : public Tessaly::Widget::Widget {
public:
    bool isOpen = false;

    void Awake() override {}
};

}  // namespace game
