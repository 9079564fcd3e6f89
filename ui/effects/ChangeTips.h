#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// Rotates the sprite of a tip image every few seconds of game time, fading each in.
class ChangeTips : public engine::Behaviour {
public:
    int nowIndex = 0;
    float changetime = 2.0f;
    engine::Ref<engine::Image> tipsImage;
    std::vector<std::shared_ptr<engine::Sprite>> tipsSprite;

    void Start() override;
    void Change();

private:
    bool loggedEmpty_ = false;
};

}  // namespace game
