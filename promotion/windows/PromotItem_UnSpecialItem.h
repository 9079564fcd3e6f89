#pragma once

#include <memory>
#include <vector>

#include "promotion/PromotResourceReadyInfo.h"
#include "promotion/windows/PromotItem.h"
#include "promotion/wire/PromotResourceType.h"

namespace game::PromotSystem {

// A window that shows games having every resource kind its template names (the manager
// sorts the kinds ascending and shares one ready list per set of kinds).
class PromotItem_UnSpecialItem : public PromotItem {
public:
    static constexpr const char* kTemplateName = "PromotItem_UnSpecialItem";

    std::vector<PromotResourceType> resourceTypes;
    std::shared_ptr<PromotResourceReadyInfo> targetGroup;

    bool IsPromotInfoReady() override;
    GamePtr GetPromotInfo(const GamePtr& avoid) override;
};

}  // namespace game::PromotSystem
