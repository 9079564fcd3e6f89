#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Vector3.h"

namespace engine {

// The physics settings of content/settings/physics.json: {"gravity": [x, y, z],
// "ignoreLayerCollisions": [[a, b], ...]} — the collision matrix as the pairs of layers that
// pass through each other.
struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<std::pair<int, int>> ignoredLayerPairs;

    // Defaults and an error line naming the place when the text is not such settings.
    static PhysicsSettings FromJsonText(std::string_view text, std::string_view origin = "physics");
    static PhysicsSettings Load(const std::string& path);
    // Applies to the current engine's physics world.
    void Apply() const;
};

}  // namespace engine
