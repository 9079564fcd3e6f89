#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/io/ImageBudget.h"

namespace engine {

// Decoded pixels: 8 bits per channel, RGB (3) or RGBA (4), rows from the top row down, each
// row `width * channels` bytes with no padding. Textures, whose rows run bottom-up, flip on
// the way in and out. (The UI's picture graphic is engine::Image; one name for two classes
// would let the linker pick either's inline members.)
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<uint8_t> pixels = {};
    // A decoded image's share of the decode budget, given back with the last copy holding it.
    ImageBudget::Lease lease = nullptr;

    // A non-empty image whose pixel buffer matches its size and channel count.
    bool IsValid() const {
        return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
               pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels);
    }
};

}  // namespace engine
