#pragma once

#include <string>
#include <string_view>

#include "tools/selector/SelectorCondition.h"

namespace game {

// Keeps the selected objects that carry (or, by default, lack) a component of a type name.
class SelectorComponentCondition : public SelectorCondition {
public:
    std::string targetComponentName = "Collider";
    bool expectComponent = false;

    void Reset() override;
    void CullResult() override;

    // With `require`, whether the target's object has such a component; without, whether it has none.
    static bool CheckComponentWithRequire(engine::Transform* target, std::string_view componentName, bool require);
};

}  // namespace game
