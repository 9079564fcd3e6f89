#pragma once

#include <string>

#include "platform/core/Object.h"

namespace engine {

// Base of the game's authored data records loaded as resources (a panel database): a
// registered type whose fields a file sets, {"$data": {"type": NAME, "fields": {...}}}.
class DataAsset : public Object {
public:
    DataAsset() = default;
};

}  // namespace engine
