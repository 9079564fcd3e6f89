/*
 * Fills three groups of dropdowns from the banner loader's current settings and feeds each choice
 * back into it. InitFoldItems, run from Start, sets the shown values and attaches one handler per
 * group. A handler stores the choice in the loader, copies it to the other dropdowns of its group
 * and loads the banner again. Without a loader the methods that use it do nothing.
 */
#include "dev/services/SDKBannarTest.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/BannerLayout.h"
#include "promotion/PromotBannerType.h"
#include "services/SDKBannerAdComponent.h"
#include "ui/dropdown/DropDownItem.h"

namespace game {
namespace {

std::vector<DropDownItem*> Items(const std::vector<engine::Ref<DropDownItem>>& list) {
    std::vector<DropDownItem*> items;
    for (const auto& item : list) items.push_back(item.get());
    return items;
}

// Shows the choice of `changed` on the other dropdowns of `list`, raising no change event.
void Reselect(const std::vector<engine::Ref<DropDownItem>>& list, DropDownItem* changed) {
    // The changed item already holds the value, and empty entries are skipped.
    for (const auto& item : list)
        if (item && item.get() != changed) item->Init(changed->Value());
}

}  // namespace

// The order matters: InitFoldItems and ChangeLayoutPosition take index 0 as the top edge and index
// 1 as the bottom.
const std::vector<std::string>& SDKBannarTest::PositionNames() {
    static const std::vector<std::string> names{"Top", "Bottom"};
    return names;
}

void SDKBannarTest::InitFoldItems() {
    if (!admobBannerLoader) return;
    engine::Ref<SDKBannarTest> self(this);
    auto wire = [&](const std::vector<engine::Ref<DropDownItem>>& list, void (SDKBannarTest::*handler)(DropDownItem*)) {
        // The listener outlives this call, so it copies self and handler, and tests self before
        // calling through it.
        DropDownItem::AddListener(
            [self, handler](DropDownItem* item) {
                if (self) (self.get()->*handler)(item);
            },
            Items(list));
    };
    DropDownItem::Init(admobBannerLoader->ShowOption.Size, Items(bannerSizeTypeItemList));
    wire(bannerSizeTypeItemList, &SDKBannarTest::ChangeAdmobBannerSizeType);
    // Any position other than Top is shown as "Bottom".
    const bool top = admobBannerLoader->ShowOption.GetBannerPosition() == engine::BannerPosition::Top;
    DropDownItem::Init(PositionNames(), PositionNames()[top ? 0 : 1], Items(positionTypeItemList));
    wire(positionTypeItemList, &SDKBannarTest::ChangeLayoutPosition);
    DropDownItem::Init(admobBannerLoader->promotBannerOption, Items(bannerPromotOptionTypeItemList));
    wire(bannerPromotOptionTypeItemList, &SDKBannarTest::ChangeAdmobBannerPromotOptionType);
}

void SDKBannarTest::ChangeAdmobBannerSizeType(DropDownItem* changeItem) {
    if (!admobBannerLoader || !changeItem) return;
    PromotSystem::PromotBannerType size;
    // If the value does not convert, the stored size stays and the banner is still loaded again.
    if (changeItem->TryGetEnumValue(size)) {
        admobBannerLoader->ShowOption.Size = size;
        Reselect(bannerSizeTypeItemList, changeItem);
    }
    admobBannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeLayoutPosition(DropDownItem* changeItem) {
    if (!admobBannerLoader || !changeItem) return;
    const std::string& name = changeItem->Value();
    if (name == PositionNames()[0] || name == PositionNames()[1]) {
        admobBannerLoader->ShowOption.Position = static_cast<int>(
            name == PositionNames()[0] ? engine::BannerPosition::Top : engine::BannerPosition::Bottom);
        Reselect(positionTypeItemList, changeItem);
    } else {
        // An unknown name leaves Position as it was; the load below still runs.
        engine::Debug::LogError("SDKBannarTest: no banner edge \"" + name + "\"", this);
    }
    admobBannerLoader->LoadBannerAd();
}

void SDKBannarTest::ChangeAdmobBannerPromotOptionType(DropDownItem* changeItem) {
    if (!admobBannerLoader || !changeItem) return;
    try {
        // Closes the banner while the loader still holds the old option. An exception in this
        // block is logged and skips the steps after it, so a failed close leaves the option
        // unchanged.
        admobBannerLoader->CloseBanner();
        SDKBannerAdComponent::PromotBannerOption option;
        if (changeItem->TryGetEnumValue(option)) {
            admobBannerLoader->promotBannerOption = option;
            Reselect(bannerPromotOptionTypeItemList, changeItem);
        }
        admobBannerLoader->LoadBannerAd();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what(), this);
    }
}

void SDKBannarTest::CloseBannerAd() {
    if (admobBannerLoader) admobBannerLoader->CloseBanner();
}

void SDKBannarTest::ShowBannerAd() {
    if (admobBannerLoader) admobBannerLoader->LoadBannerAd();
}

}  // namespace game
