#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class Texture;

// Textures on the device: each image is sent once and again only when its pixels change
// (their version moves). An image that cannot be sent (empty, larger than the device takes)
// logs once per drawing object and draws nothing.
class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The device texture for `texture` (bound to unit 0), or 0. `sourceId` names the object
    // drawing it for the failure line.
    unsigned Bind(const std::shared_ptr<Texture>& texture, int sourceId);
    // A 1 x 1 white texture for plain colour.
    unsigned BindWhite();
    // Frees the device copies of images nobody holds any more.
    void Purge();

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        unsigned id = 0;
        uint64_t version = 0;
        int width = 0, height = 0;
        int sampling = -1;  // the filter and wrap last set, so they are set again only on change
    };
    unsigned white_ = 0;
    int maxSize_ = 0;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_set<int> failed_;
};

}  // namespace engine
