/*
 * Holds three constant tables that pair a constant's name with the text it stands for, and hands
 * each out as a read-only span. The tables are built at compile time and never change, so the
 * accessors need no lock and no set-up call. A caller walks a span in table order; there is no
 * lookup by name here.
 */
#include "platform/sdk/AnalyticsNames.h"

#include <array>

namespace engine {
namespace {

// The size is written out by hand: a 32nd row without raising it fails to compile, while a removed
// row leaves a last entry with two empty views. Each value is the constant without its prefix, in
// lower case with underscores, so "EventAdImpression" pairs with "ad_impression".
constexpr std::array<AnalyticsName, 31> kEvents{{
    {"EventAppOpen", "app_open"},
    {"EventAdImpression", "ad_impression"},
    {"EventAdReward", "ad_reward"},
    {"EventLogin", "login"},
    {"EventSignUp", "sign_up"},
    {"EventLevelStart", "level_start"},
    {"EventLevelEnd", "level_end"},
    {"EventLevelUp", "level_up"},
    {"EventLevelRetry", "level_retry"},
    {"EventTutorialBegin", "tutorial_begin"},
    {"EventTutorialComplete", "tutorial_complete"},
    {"EventUnlockAchievement", "unlock_achievement"},
    {"EventEarnVirtualCurrency", "earn_virtual_currency"},
    {"EventSpendVirtualCurrency", "spend_virtual_currency"},
    {"EventPostScore", "post_score"},
    {"EventShare", "share"},
    {"EventInvite", "invite"},
    {"EventJoinGroup", "join_group"},
    {"EventSearch", "search"},
    {"EventSelectContent", "select_content"},
    {"EventSelectItem", "select_item"},
    {"EventViewItem", "view_item"},
    {"EventViewItemList", "view_item_list"},
    {"EventScreenView", "screen_view"},
    {"EventPurchase", "purchase"},
    {"EventRefund", "refund"},
    {"EventBeginCheckout", "begin_checkout"},
    {"EventAddToCart", "add_to_cart"},
    {"EventRemoveFromCart", "remove_from_cart"},
    {"EventViewPromotion", "view_promotion"},
    {"EventSelectPromotion", "select_promotion"},
}};

// Rows run alphabetically by constant, unlike the events above, with capitals sorting before small
// letters: "ParamItemVariant" therefore precedes "ParamItems". A new row belongs at its sorted
// place and raises the 51, and it shifts the index of the rows after it.
constexpr std::array<AnalyticsName, 51> kParameters{{
    {"ParamAchievementId", "achievement_id"},
    {"ParamAdFormat", "ad_format"},
    {"ParamAdPlatform", "ad_platform"},
    {"ParamAdSource", "ad_source"},
    {"ParamAdUnitName", "ad_unit_name"},
    {"ParamAffiliation", "affiliation"},
    {"ParamCharacter", "character"},
    {"ParamCheckpoint", "checkpoint"},
    {"ParamContent", "content"},
    {"ParamContentType", "content_type"},
    {"ParamCoupon", "coupon"},
    {"ParamCreativeName", "creative_name"},
    {"ParamCreativeSlot", "creative_slot"},
    {"ParamCurrency", "currency"},
    {"ParamDifficulty", "difficulty"},
    {"ParamDiscount", "discount"},
    {"ParamDuration", "duration"},
    {"ParamGroupId", "group_id"},
    {"ParamIndex", "index"},
    {"ParamItemBrand", "item_brand"},
    {"ParamItemCategory", "item_category"},
    {"ParamItemId", "item_id"},
    {"ParamItemListId", "item_list_id"},
    {"ParamItemListName", "item_list_name"},
    {"ParamItemName", "item_name"},
    {"ParamItemVariant", "item_variant"},
    {"ParamItems", "items"},
    {"ParamLevel", "level"},
    {"ParamLevelName", "level_name"},
    {"ParamLocation", "location"},
    {"ParamMethod", "method"},
    {"ParamMode", "mode"},
    {"ParamOrigin", "origin"},
    {"ParamPaymentType", "payment_type"},
    {"ParamPrice", "price"},
    {"ParamPromotionId", "promotion_id"},
    {"ParamPromotionName", "promotion_name"},
    {"ParamQuantity", "quantity"},
    {"ParamReason", "reason"},
    {"ParamRewardAmount", "reward_amount"},
    {"ParamRewardName", "reward_name"},
    {"ParamScore", "score"},
    {"ParamScreenClass", "screen_class"},
    {"ParamScreenName", "screen_name"},
    {"ParamSearchTerm", "search_term"},
    {"ParamSource", "source"},
    {"ParamSuccess", "success"},
    {"ParamTax", "tax"},
    {"ParamTransactionId", "transaction_id"},
    {"ParamValue", "value"},
    {"ParamVirtualCurrencyName", "virtual_currency_name"},
}};

// The first value is taken from the public constant in the class, so code that sets the property
// by that constant and code that reads this table cannot drift apart.
constexpr std::array<AnalyticsName, 2> kUserProperties{{
    {"UserPropertySignUpMethod", AnalyticsNames::kUserPropertySignUpMethod},
    {"UserPropertyAdPersonalisation", "ad_personalisation"},
}};

}  // namespace

// The spans point straight into the static tables, so nothing is copied and a caller may keep one
// for the rest of the run. The length comes from the array type: Events().size() is 31.
std::span<const AnalyticsName> AnalyticsNames::Events() { return kEvents; }
std::span<const AnalyticsName> AnalyticsNames::Parameters() { return kParameters; }
std::span<const AnalyticsName> AnalyticsNames::UserProperties() { return kUserProperties; }

}  // namespace engine
