/*
 * Sets one good loose from its parent, looks up its record and price, and lets physics take it
 * over after a short delay.
 */
#include "levels/selling/GoodItem.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "shell/data/Main.h"
#include "shell/data/VexGoodInfoData.h"
#include "shell/data/VexLookup.h"

namespace game {
namespace {

// The body stays kinematic for a moment, so the truck under it settles first.
constexpr float kSettleTime = 0.1f;

}  // namespace

void GoodItem::Start() {
    transform()->SetParent(nullptr, true);
    // Without a record, data stays null and money keeps its value; GoodTriger::GetNowFruits leaves
    // such a good out.
    data = TryGetRecord<VexGoodInfoData>(Main::Sington()->GetGameDate(), key).record;
    if (data)
        money = data->money();
    else
        engine::Debug::LogError("Good " + name() + ": no record \"" + key + "\"", this);
    engine::Ref<GoodItem> self(this);
    // The good may be destroyed before the delay ends, so the callback checks its reference first.
    engine::Tweens::DelayedCall(kSettleTime, [self] {
        if (self) self->LetGo();
    }).SetTarget(this);
}

void GoodItem::LetGo() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->set_isKinematic(false);
}

}  // namespace game
