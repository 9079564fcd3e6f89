#pragma once

#include <memory>

#include "shell/data/VexItemData.h"

namespace game {

// What a sender of a locked-item preview offers: the item record it shows (a garage item
// button). Null when it holds none.
class IVexItemSource {
public:
    virtual ~IVexItemSource() = default;
    virtual std::shared_ptr<VexItemData> PreviewItem() const = 0;
};

}  // namespace game
