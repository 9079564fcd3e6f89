#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Material;
}

namespace game {

// Dresses a scene for the chosen map as soon as the scene is made: the five shared level
// materials take the map's textures, the sun its intensity, and the scenery variant index
// is kept for the pieces that pick their look from it.
class SceneChanger : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> road;
    std::shared_ptr<engine::Material> cliff;
    std::shared_ptr<engine::Material> two;
    std::shared_ptr<engine::Material> ground;
    std::shared_ptr<engine::Material> bottom;
    // The chosen map's scenery variant index, kept across scene loads until the next
    // SceneChanger is made.
    static int index;
    static int loadIndex;

    void Awake() override;
    // A missing material, texture or "Directional light" is an error line and that piece
    // stays as it was; the rest, and the index, are still set.
    void FreashScene();

    // The item key of the chosen map: the player's stored choice, or the first map of the
    // table (with an error line) when the stored key names no map. Empty without maps.
    static std::string ChosenMapKey();
};

}  // namespace game
