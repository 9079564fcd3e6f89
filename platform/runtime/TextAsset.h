#pragma once

#include <string>

#include "platform/core/Object.h"

namespace engine {

// A text resource (JSON data tables such as "vex_data", plain text), as stored: UTF-8.
// Sound files are held the same way, their bytes unchanged, until made into clips.
class TextAsset : public Object {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : Object(std::move(name)), text_(std::move(text)) {}

    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
