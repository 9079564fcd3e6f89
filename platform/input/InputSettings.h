#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputAxis.h"

namespace engine {

// Reads the axis list of content/settings/input.json:
//   {"axes": [{"name": "Horizontal", "type": "key", "positiveButton": "RightArrow", ...}]}
// Members follow InputAxis; "type" is "key" (the default) or "mouse" with "axis": "x" or "y".
// Every fault is an error line naming the file and the entry; a bad entry is left out and
// the rest still load.
class InputSettings {
public:
    static std::vector<InputAxis> Load(const std::string& path);
    static std::vector<InputAxis> Parse(std::string_view text, const std::string& sourceName);
};

}  // namespace engine
