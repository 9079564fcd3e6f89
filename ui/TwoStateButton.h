#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Sprite.h"

namespace game {

// An image that switches between two looks: `icons` entry 0 is the normal one, entry 1 the
// selected one.
class TwoStateButton : public engine::Behaviour {
public:
    std::string buttonName;
    std::vector<std::shared_ptr<engine::Sprite>> icons;

    void ChangeToNormal();
    void ChangeToSelect();
    void ChangeTo(int id);

private:
    void Show(int id, bool nativeSize);
};

}  // namespace game
