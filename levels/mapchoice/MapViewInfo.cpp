/*
 * Fills the large map preview from the values its caller passes in, skipping each widget that is
 * not set; a locked picture is tinted half grey.
 */
#include "levels/mapchoice/MapViewInfo.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"

namespace game {

void MapViewInfo::Show(std::shared_ptr<engine::Sprite> sprite, const std::string& mapName, bool locked) {
    if (name) name->text = mapName;
    if (view) {
        view->sprite = std::move(sprite);
        view->color = locked ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white();
    }
    if (lockImage) lockImage->gameObject()->SetActive(locked);
}

}  // namespace game
