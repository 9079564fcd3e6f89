#pragma once

#include <string>
#include <vector>

#include "tools/selector/SelectorCondition.h"

namespace game {

// Culls the selection by object and parent names, upper-cased and matched by substring.
class SelectorNameCondition : public SelectorCondition {
public:
    std::vector<std::string> parentKeyWords;
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;

    void Reset() override { SelectorCondition::Reset(); }
    void CullResult() override;
};

}  // namespace game
