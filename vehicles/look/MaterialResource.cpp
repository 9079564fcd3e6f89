/*
 * Turns JSON text into engine materials. Install registers a converter with the resource cache,
 * which hands the name and content of a loaded text asset to Parse. Parse fills a new material key
 * by key and gives up with a logged reason at the first malformed value or unknown key, so a
 * half-read material is never returned.
 */
#include "vehicles/look/MaterialResource.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/TextAsset.h"

namespace game {

namespace {

bool ReadColor(const nlohmann::json& value, engine::Color& out) {
    // Exactly four numbers are needed, so a colour without alpha is refused. The range is not
    // checked, and values above 1 pass through.
    if (!value.is_array() || value.size() != 4) return false;
    for (const auto& channel : value)
        if (!channel.is_number()) return false;
    out = engine::Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
    return true;
}

bool ReadPair(const nlohmann::json& value, engine::Vector2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = engine::Vector2(value[0].get<float>(), value[1].get<float>());
    // A JSON number can be too large for a float, so the check is made after the conversion. `out`
    // is already written by then and must not be used when this returns false.
    return std::isfinite(out.x) && std::isfinite(out.y);
}

}  // namespace

void MaterialResource::Install() {
    engine::ResourceCache::SetConverter(typeid(engine::Material), [](engine::Object& loaded) -> std::shared_ptr<engine::Object> {
        auto* text = dynamic_cast<engine::TextAsset*>(&loaded);
        // Any other kind of asset gives null, since there is no text to parse.
        if (!text) return nullptr;
        return Parse(text->name(), text->text());
    });
}

std::shared_ptr<engine::Material> MaterialResource::Parse(const std::string& name, const std::string& text) {
    const auto fail = [&](const std::string& why) -> std::shared_ptr<engine::Material> {
        engine::Debug::LogError("Material \"" + name + "\": " + why);
        return nullptr;
    };
    // The final `false` turns exceptions off: broken text yields a discarded value, which is not
    // an object, so the one check below covers both bad syntax and a wrong top-level type.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return fail("not a JSON object");

    auto material = std::make_shared<engine::Material>();
    material->set_name(name);
    // Keys come in alphabetical order, whatever their order in the text, so "shader" is applied
    // after the colour and texture settings. No key is required, and an empty object gives a
    // material with only its name set.
    for (const auto& [key, value] : doc.items()) {
        if (key == "shader") {
            if (!value.is_string()) return fail("\"shader\" is not a text");
            material->set_shader(value.get<std::string>());
        } else if (key == "color") {
            engine::Color color;
            if (!ReadColor(value, color)) return fail("\"color\" is not [r, g, b, a]");
            material->set_color(color);
        } else if (key == "mainTexture") {
            if (!value.is_string()) return fail("\"mainTexture\" is not a resource path");
            // A path that loads nothing, or something other than a texture, gives a null texture
            // and does not fail the material.
            auto texture = std::dynamic_pointer_cast<engine::Texture>(
                engine::ResourceCache::Current().LoadShared(value.get<std::string>(), typeid(engine::Texture)));
            material->set_mainTexture(std::move(texture));
        } else if (key == "mainTextureScale" || key == "mainTextureOffset") {
            // How often the texture repeats across a face, and where it starts.
            engine::Vector2 pair;
            if (!ReadPair(value, pair)) return fail("\"" + key + "\" is not [x, y]");
            if (key == "mainTextureScale") material->set_mainTextureScale(pair);
            else material->set_mainTextureOffset(pair);
        } else {
            // Refusing unknown keys makes a misspelling such as "colour" show up as an error
            // instead of being silently ignored.
            return fail("unknown key \"" + key + "\"");
        }
    }
    return material;
}

}  // namespace game
