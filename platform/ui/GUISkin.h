#pragma once

#include <string>

namespace engine {

// The look of the immediate-mode controls; only what the drawn commands record.
struct GUISkin {
    std::string font;
    int fontSize = 0;  // 0: the font's own size
};

}  // namespace engine
