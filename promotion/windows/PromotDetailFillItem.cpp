/*
 * Binds a view to one game and keeps its slots current. FillInfo finds a loader for each slot,
 * collects the ids of the bound resources, then sets texts, buttons and badges once. After that
 * CheckInfos, run by Update, follows the downloads alone. Clicks and impressions hand the stored
 * gameInfo and resource_ids to the manager.
 */
#include "promotion/windows/PromotDetailFillItem.h"

#include "platform/core/Random.h"
#include "promotion/PromotDebug.h"
#include "promotion/PromotPlatForm.h"
#include "promotion/PromotSystemManagers.h"

namespace game::PromotSystem {

PromotSystemManagers* PromotDetailFillItem::Manager() { return PromotSystemManagers::_instance.get(); }

engine::RectTransform* PromotDetailFillItem::rectTransform() {
    if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform_.get();
}

// The body is visible in this source file alone, so a slot type used elsewhere would need its
// instantiation here.
template <class Slot>
void PromotDetailFillItem::GetInfoLoaders(const GamePtr& game, std::vector<Slot>& slots) {
    PromotSystemManagers* manager = Manager();
    for (Slot& slot : slots) {
        auto resource = game && manager ? game->GetResource(slot.resourceType, false) : nullptr;
        // A resource is found only when there is a manager, which makes the dereference valid; a
        // kind the game lacks unbinds the slot.
        slot.infoLoader = resource ? manager->loadQueue.GetResourceLoader(true, resource) : nullptr;
    }
}

void PromotDetailFillItem::FillInfo(const GamePtr& game) {
    gameInfo = game;
    if (!game || (game->game_id.empty() && game->name.empty())) {
        PromotDebug::LogError("Null Game Info", gameObject());
        return;
    }
    GetInfoLoaders(game, imageInfos);
    GetInfoLoaders(game, videoInfos);
    // The ids are read from the loaders, so both slot lists must be bound first.
    UpdateResourceIds();
    CheckInfos();
    // The bar treats ratings as a five-point scale: 4.5 fills 0.9 of it.
    if (rating_value) rating_value->set_fillAmount(static_cast<float>(game->rating_value) / 5.0f);
    if (rating_ValueText) rating_ValueText->text = game->GetRatingValueShowString();
    if (gameName) gameName->text = game->name;
    if (rating_Count) rating_Count->text = game->GetRatingCountShowString();
    if (install) install->text = game->GetInstallCountShowString();
    if (price) price->text = game->price;
    // An empty price text means a free game.
    SetDownLoadButtons(game->price.empty());
    SetPlatformType();
    SetRandomShowItems();
}

void PromotDetailFillItem::ClearInfo() {
    gameInfo = nullptr;
    for (auto& slot : imageInfos) slot.infoLoader = nullptr;
    for (auto& slot : videoInfos) slot.infoLoader = nullptr;
    // Checked at once, so a slot with a clip sends its listeners the empty path here and not at
    // the next Update.
    CheckInfos();
}

void PromotDetailFillItem::CheckInfos() {
    CheckDetailInfos(imageInfos);
    CheckDetailInfos(videoInfos);
}

void PromotDetailFillItem::UpdateResourceIds() {
    resource_ids.clear();
    AddResourceIds(resource_ids, imageInfos);
    AddResourceIds(resource_ids, videoInfos);
}

void PromotDetailFillItem::SendClickPromotEvent() {
    if (PromotSystemManagers* manager = Manager()) manager->AddClickEvent(gameInfo, resource_ids, gameObject());
}

void PromotDetailFillItem::OpenPromotItem() {
    if (gameInfo) PromotPlatForm::OpenMarketPage(gameInfo->url);
}

void PromotDetailFillItem::SendDisplayedPromotEvent(bool checkSendCondition) {
    if (PromotSystemManagers* manager = Manager())
        manager->AddDisplayedEvent(gameInfo, resource_ids, gameObject(), checkSendCondition);
}

void PromotDetailFillItem::SetActive(engine::GameObject* item, bool flag) {
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void PromotDetailFillItem::SetActive(const Objects& items, bool flag) {
    for (const auto& item : items) SetActive(item.get(), flag);
}

void PromotDetailFillItem::SetEnable(engine::Behaviour* item, bool flag) {
    if (item && item->enabled() != flag) item->set_enabled(flag);
}

engine::GameObject* PromotDetailFillItem::GetRandomButton(const Objects& buttons) {
    if (buttons.empty()) return nullptr;
    const int count = static_cast<int>(buttons.size());
    const int r = engine::Random::Range(0, 100 * count);
    // The modulo keeps the index in the list: with 3 buttons a draw of 299 gives 2, and 300 would
    // give 0.
    return buttons[static_cast<size_t>(r % count)].get();
}

void PromotDetailFillItem::SetDownLoadButtons(bool free) {
    // Both lists go off first, so a refill that changes from paid to free leaves no old button on;
    // the pick must therefore come last.
    SetActive(payforDownLoadButtons, false);
    SetActive(freeDownLoadButtons, false);
    SetActive(GetRandomButton(free ? freeDownLoadButtons : payforDownLoadButtons), true);
}

void PromotDetailFillItem::SetPlatformType() {
    PromotSystemManagers* manager = Manager();
    // Without a manager only badges listed under Unknown are switched on.
    const PromotPlatformType platform = manager ? manager->platform() : PromotPlatformType::Unknown;
    for (const auto& flags : platformFlags) SetActive(flags.platformFlags, flags.platformType == platform);
}

void PromotDetailFillItem::SetRandomShowItems() {
    if (randomShowItems.empty()) return;
    const int count = static_cast<int>(randomShowItems.size());
    const int chosen = engine::Random::Range(0, 100 * count) % count;
    for (int i = 0; i < count; ++i) SetActive(randomShowItems[static_cast<size_t>(i)].get(), i == chosen);
}

}  // namespace game::PromotSystem
