/*
 * Tracks which goods lie in the truck's cargo area through trigger events. Entering adds a good to
 * the list and leaving removes it, with a warning unless a tween is moving it. Update drops
 * destroyed goods and times how long the list stays empty, and the two lookups read the same list.
 */
#include "levels/selling/GoodTriger.h"

#include <algorithm>

#include "levels/selling/GoodItem.h"
#include "platform/runtime/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/tween/Tweens.h"
#include "shell/data/VexGoodInfoData.h"
#include "ui/named/UITween.h"

namespace game {
namespace {

constexpr float kEmptyTruckTime = 4.0f;

bool IsGood(const engine::Collider* other) { return other && other->gameObject()->name() == "good"; }

}  // namespace

bool GoodTriger::IsInList(const engine::GameObject* obj) const {
    return obj && std::any_of(goods.begin(), goods.end(), [&](const auto& g) { return g.get() == obj; });
}

void GoodTriger::OnTriggerEnter(engine::Collider* other) {
    // One object can report several entries, for example with more than one collider, so a good
    // already listed is not added again.
    if (IsGood(other) && !IsInList(other->gameObject())) goods.emplace_back(other->gameObject());
}

void GoodTriger::OnTriggerExit(engine::Collider* other) {
    if (!IsGood(other)) return;
    engine::GameObject* good = other->gameObject();
    // The good leaves the list even when it is thrown to a customer; the test below decides just
    // about the warning.
    std::erase_if(goods, [&](const auto& g) { return !g || g.get() == good; });
    // A good on its way to a customer leaves by a throw, which is no loss.
    if (engine::Tweens::IsTweening(good->transform()) || UITween::GetIsTweening("YouLoseGoods")) return;
    UITween::ShowTween("YouLoseGoods");
}

void GoodTriger::Update() {
    if (isOver) return;
    std::erase_if(goods, [](const auto& g) { return !g; });
    // The time must be unbroken: one good back in the list sets it to zero. Past kEmptyTruckTime,
    // isOver stops further updates, so "GoodsOver" is posted once.
    noGoodTime = goods.empty() ? noGoodTime + engine::Time::deltaTime() : 0.0f;
    if (noGoodTime <= kEmptyTruckTime) return;
    isOver = true;
    engine::NotificationCenter::Default().PostNotification(this, "GoodsOver");
}

std::vector<std::string> GoodTriger::GetNowFruits() const {
    std::vector<std::string> names;
    for (const auto& g : goods) {
        GoodItem* item = g ? g->GetComponent<GoodItem>() : nullptr;
        // Goods with no record, or whose Start has not yet looked it up, are skipped, so the
        // result can be shorter than the list.
        if (item && item->data) names.push_back(item->data->sceneName());
    }
    return names;
}

engine::GameObject* GoodTriger::FingNeedGoods(const std::string& goodName) const {
    for (const auto& g : goods) {
        GoodItem* item = g ? g->GetComponent<GoodItem>() : nullptr;
        // Matches the record key, such as "good3", and not the scene name that GetNowFruits
        // returns.
        if (item && item->key == goodName) return g.get();
    }
    return nullptr;
}

}  // namespace game
