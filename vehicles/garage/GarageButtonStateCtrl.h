#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

// The background of a garage tab button: highlighted while its tab is open.
class GarageButtonStateCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bg;
    std::shared_ptr<engine::Sprite> activeBg;
    std::shared_ptr<engine::Sprite> noActiveBg;

    void SetActive();
    void SetNoActive();
};

}  // namespace game
