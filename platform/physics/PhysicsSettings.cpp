/*
 * Reads physics settings from JSON text and hands them to the running physics on request. Load
 * passes a file's text to FromJsonText, which logs a bad part by its place and goes on with the
 * defaults for it. The simulation is not touched until Apply is called.
 */
#include "platform/physics/PhysicsSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Debug.h"
#include "platform/io/File.h"
#include "platform/physics/Physics.h"

namespace engine {

PhysicsSettings PhysicsSettings::FromJsonText(std::string_view text, std::string_view origin) {
    PhysicsSettings out;
    const std::string where(origin);
    // The last argument turns exceptions off, so malformed text gives a discarded value for the
    // next test to catch.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogError(where + ": not a JSON object; using the default physics settings");
        return out;
    }
    if (auto g = doc.find("gravity"); g != doc.end()) {
        if (g->is_array() && g->size() == 3 && (*g)[0].is_number() && (*g)[1].is_number() && (*g)[2].is_number())
            out.gravity = {(*g)[0].get<float>(), (*g)[1].get<float>(), (*g)[2].get<float>()};
        else
            Debug::LogError(where + ": /gravity must be an array of 3 numbers");
    }
    if (auto pairs = doc.find("ignoreLayerCollisions"); pairs != doc.end()) {
        if (!pairs->is_array()) {
            Debug::LogError(where + ": /ignoreLayerCollisions must be a list of [a, b] pairs");
            return out;
        }
        for (size_t i = 0; i < pairs->size(); ++i) {
            const auto& p = (*pairs)[i];
            // Layers are bits of a 32-bit mask: 0 and 31 pass, while -1, 32 and 2.0 fail.
            auto layer = [](const nlohmann::json& j) { return j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < 32; };
            if (!p.is_array() || p.size() != 2 || !layer(p[0]) || !layer(p[1])) {
                Debug::LogError(where + ": /ignoreLayerCollisions/" + std::to_string(i) + " must be two layers from 0 to 31");
                // A bad pair costs only itself; later pairs are still read.
                continue;
            }
            out.ignoredLayerPairs.emplace_back(p[0].get<int>(), p[1].get<int>());
        }
    }
    return out;
}

PhysicsSettings PhysicsSettings::Load(const std::string& path) {
    if (!File::Exists(path)) return {};  // no file: the defaults, as a fresh project has
    auto text = File::ReadAllText(path);
    return text ? FromJsonText(*text, path) : PhysicsSettings{};
}

void PhysicsSettings::Apply() const {
    Physics::set_gravity(gravity);
    // Pairs are only added to those ignored, so applying other settings later does not bring a
    // pair back.
    for (const auto& [a, b] : ignoredLayerPairs) Physics::IgnoreLayerCollision(a, b, true);
}

}  // namespace engine
