#pragma once

#include <string>
#include <vector>

#include "tools/selector/SelectorCondition.h"

namespace game {

// Culls the selection by tag (case-sensitive substrings) and by layer masks.
class SelectorTagAndLayerCondition : public SelectorCondition {
public:
    std::vector<std::string> exceptTags;
    std::vector<std::string> expectTags;
    int exceptLayers = 0;  // layer masks; 0 is the empty mask
    int expectLayers = 0;

    void Reset() override { SelectorCondition::Reset(); }
    void CullResult() override;
};

}  // namespace game
