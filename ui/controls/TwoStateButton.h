#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace engine {
class Sprite;
}

namespace game {

// An image that switches between a normal look (icons[0]) and a selected look (icons[1]).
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
