#pragma once

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class PageSelect;

// A row of page dots, one per page of its selector, the current page's dot highlighted.
class PagePoint1 : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> choosePoint;
    std::shared_ptr<engine::Sprite> noChoosePoint;
    std::vector<engine::Ref<engine::Image>> points;
    float xDistance = 10.0f;
    float yDistance = 0.0f;
    engine::Vector2 positionOffset{0.0f, 0.0f};
    engine::Ref<PageSelect> selector;
    bool freashPositionInRuntime = false;

    void Start() override;
    void Update() override;
    void Creat();

private:
    void FreashPosition();
    void FreashPoint();
};

}  // namespace game
