/*
 * Sells one good from the truck by throwing it to a customer. OnBuy finds the customer, binds it
 * to the button and starts a two-part tween; Land then destroys the good, posts "SellOK" and makes
 * the customer happy. Meanwhile Update watches whether the good is still in the cargo area and
 * removes the button once it has been out for kLostAfter seconds, whether sold or lost.
 */
#include "levels/selling/SellGoodsUICtrl.h"

#include <cmath>

#include "levels/selling/GoodTriger.h"
#include "levels/selling/SellGoodMission.h"
#include "levels/selling/SellLevelMission.h"
#include "platform/audio/AudioManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/ui/Image.h"

namespace game {
namespace {

constexpr float kRiseTime = 0.3f;
constexpr float kFallTime = 0.2f;
// Equals the rise plus the fall, 0.3 + 0.2, so the good finishes turning as it lands.
constexpr float kTurnTime = 0.5f;
// Longer than the 0.5 second throw, so a sold good normally lands before Update removes the button
// that Land is called on.
constexpr float kLostAfter = 2.0f;

// The top of the throw: halfway over the ground, lifted by half the distance along z.
engine::Vector3 ArcTop(engine::Vector3 from, engine::Vector3 to) {
    // From (0, 1, 0) to (4, 1, 6) the top is (2, 4, 3): the middle height 1 plus half of the 6
    // units along z.
    return {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f + std::fabs(from.z - to.z) * 0.5f, (from.z + to.z) * 0.5f};
}

}  // namespace

void SellGoodsUICtrl::Start() {
    if (!goodTriger) engine::Debug::LogError("Sell button " + name() + " has no cargo area", this);
}

SellGoodMission* SellGoodsUICtrl::ActiveCustomer() const {
    // A bound customer wins over the level's current one, so a button keeps its customer after the
    // level has moved on.
    if (mission) return mission.get();
    SellLevelMission* level = SellLevelMission::single.get();
    engine::GameObject* now = level ? level->GetNowMission() : nullptr;
    return now ? now->GetComponent<SellGoodMission>() : nullptr;
}

SellGoodMission* SellGoodsUICtrl::Customer() const {
    if (mission) return mission.get();
    // Unbound, the button only sells to a customer the truck stands at and who still waits;
    // one whose good is still in the air is served already.
    SellGoodMission* customer = ActiveCustomer();
    if (!customer || customer->step != 1 || customer->isOver) return nullptr;
    // A customer's isOver is set when the good lands, not when it is thrown, so goods in flight
    // are found through the other buttons' thrown_ and mission.
    for (const SellGoodsUICtrl* other : engine::GameObject::FindObjectsOfType<SellGoodsUICtrl>())
        if (other->thrown_ && other->mission.get() == customer) return nullptr;
    return customer;
}

void SellGoodsUICtrl::OnBuy() {
    SellGoodMission* customer = Customer();
    if (!customer || !goods) return;
    if (!customer->getTarget) {
        engine::Debug::LogError("Customer " + customer->name() + " has no place to catch a good", this);
        return;
    }
    // Together with thrown_, this marks the customer as taken for the other buttons until the good
    // lands.
    mission = customer;
    thrown_ = true;
    if (tip) tip->SetActive(false);
    if (arrows) arrows->SetActive(false);
    if (auto* image = GetComponent<engine::Image>()) image->set_enabled(false);

    engine::Transform* good = goods->transform();
    // The callbacks run up to half a second later, when the button, good or customer may be gone,
    // so they hold references that are tested before use.
    engine::Ref<SellGoodsUICtrl> self(this);
    engine::Ref<SellGoodMission> to(customer);
    engine::TransformTween::Move(good, ArcTop(good->position(), customer->getTarget->position()), kRiseTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, to, good = engine::Ref<engine::Transform>(good)] {
            // The catching place is read again here, so the second part heads for where it is now.
            // If the good or customer is gone, the throw ends without a sale.
            if (!good || !to || !to->getTarget) return;
            engine::TransformTween::Move(good.get(), to->getTarget->position(), kFallTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, to] {
                    if (self) self->Land(to.get());
                });
        });
    engine::TransformTween::Rotate(good, engine::Vector3::zero(), kTurnTime).SetEase(engine::Ease::Linear);
    // Turning a collider into a trigger tells the cargo area at once that the good left; by
    // then the throw must be under way, or the sale would read as a good falling off.
    for (auto* collider : goods->GetComponentsInChildren<engine::Collider>(true)) collider->set_isTrigger(true);
    // A kinematic body is not pulled by gravity, which would work against the tween.
    if (auto* body = goods->GetComponent<engine::Rigidbody>()) body->set_isKinematic(true);
    engine::AudioManager::PlaySound("GetGood");
}

void SellGoodsUICtrl::Land(SellGoodMission* customer) {
    if (goods) engine::Object::Destroy(goods.get());
    // Uses the customer caught at the throw for the thanks below, not the level's current one,
    // which "SellOK" may change.
    engine::NotificationCenter::Default().PostNotification(this, "SellOK");
    if (customer) customer->SetGetGood();
}

void SellGoodsUICtrl::Update() {
    if (!goodTriger) return;
    if (goods && goodTriger->IsInList(goods.get())) {
        // A good that bounces out and is back in time starts again with the full allowance.
        outTime = 0.0f;
        return;
    }
    outTime += engine::Time::deltaTime();
    if (outTime <= kLostAfter) return;
    SellGoodMission* customer = ActiveCustomer();
    // The customer is the sender where there is one, as in SellGoodMission::Update; otherwise the
    // button is.
    engine::NotificationCenter::Default().PostNotification(customer ? static_cast<engine::Object*>(customer) : this,
                                                           "ParkComplete");
    if (goods) engine::Object::Destroy(goods.get());
    engine::Object::Destroy(gameObject());
}

}  // namespace game
