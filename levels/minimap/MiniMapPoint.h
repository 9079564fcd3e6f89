#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace game {

// A world object shown on the minimap by an icon of its own, while it is enabled.
class MiniMapPoint : public engine::Behaviour {
public:
    enum class MiniPointType { Player = 0, Other = 1 };

    MiniPointType type = MiniPointType::Other;
    std::shared_ptr<engine::Sprite> pointSptite;
    engine::Ref<engine::Image> inMiniMapUI;
    engine::Color uiColor = engine::Color::white();
    bool alwaysShow = true;
    float width = 32.0f;
    float height = 32.0f;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool started_ = false;
};

}  // namespace game
