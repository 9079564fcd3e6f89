#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// The screenshot service: manager, preview, gallery button and gallery.
void RegisterScreenshotTypes(engine::TypeRegistry& registry);

}  // namespace game
