#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/io/Bitmap.h"

namespace engine {

// The pixels of an image resource (PNG or JPEG), rows from the top. Stands in for the
// texture and sprite types of the renderer until they exist; they will take its place.
class TextureAsset : public Object {
public:
    TextureAsset() = default;
    TextureAsset(std::string name, Bitmap image) : Object(std::move(name)), image_(std::move(image)) {}

    const Bitmap& image() const { return image_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }

private:
    Bitmap image_;
};

}  // namespace engine
