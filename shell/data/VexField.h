#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Color.h"

namespace game {

class VexItemData;
class VexUnlockTypeData;

// Every shape a record field can take, as a pointer to the member that holds it.
template <class R>
using VexFieldMember =
    std::variant<bool R::*, int R::*, float R::*, std::string R::*, engine::Color R::*,
                 std::shared_ptr<VexUnlockTypeData> R::*, std::shared_ptr<VexItemData> R::*,
                 std::vector<std::string> R::*, std::vector<std::shared_ptr<VexItemData>> R::*>;

// One row of a record class's field table: the field's name (which is also the last part of
// its save key) and where the record keeps it. The table drives loading, saving and reset,
// so a field's behaviour follows from its type alone.
template <class R>
struct VexField {
    const char* name;
    VexFieldMember<R> member;
};

}  // namespace game
