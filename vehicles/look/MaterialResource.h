#pragma once

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace game {

// Materials as resources, so car templates can name the materials their renderers and
// PartyBus share: a JSON file under content/resources such as
//   {"shader": "Standard", "color": [1, 1, 1, 1], "mainTexture": "CarTex/car1_Paint1"}
// (every key optional) becomes one Material per path. Engine materials have no resource
// form of their own yet; this fills the gap for the car templates.
class MaterialResource {
public:
    // Installs the conversion of such a file into a Material in the resource cache.
    static void Install();
    // The material a file's text describes; null, with an error line naming `name`, when
    // the text is not such a description.
    static std::shared_ptr<engine::Material> Parse(const std::string& name, const std::string& text);
};

}  // namespace game
