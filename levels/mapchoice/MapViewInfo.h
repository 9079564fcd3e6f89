#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Sprite;
}

namespace game {

// The large preview of the chosen map: its picture and name, greyed with a lock while the
// map is locked.
class MapViewInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;

    void Show(std::shared_ptr<engine::Sprite> sprite, const std::string& mapName, bool locked);
};

}  // namespace game
