#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

class DropDownItem;
class SDKBannerAdComponent;

// The banner placement editor of the development scenes: three dropdowns change a placement's
// size, edge and house-banner option while it shows.
class SDKBannarTest : public engine::Behaviour {
public:
    engine::Ref<SDKBannerAdComponent> admobBannerLoader;
    std::vector<engine::Ref<DropDownItem>> bannerSizeTypeItemList;
    std::vector<engine::Ref<DropDownItem>> positionTypeItemList;
    std::vector<engine::Ref<DropDownItem>> bannerPromotOptionTypeItemList;
    std::vector<std::string> bannerSizeTypes;
    std::vector<std::string> positionTypes;

    // The ad SDK's names of its banner edges, in the order the edge lists show them.
    static const std::vector<std::string>& PositionNames();

    void InitFoldItems();
    void ChangeAdmobBannerSizeType(DropDownItem* changeItem);
    void ChangeLayoutPosition(DropDownItem* changeItem);
    void ChangeAdmobBannerPromotOptionType(DropDownItem* changeItem);
    void CloseBannerAd();
    void ShowBannerAd();

    void Start() override { InitFoldItems(); }
};

}  // namespace game
