/*
 * Moves a figure along a list of way points, one step a frame, and at the last one fades it to
 * idle, starts the lift of its good and switches it off shortly after. WalkToTarget supplies the
 * points and raises walkToTarget, Update steps while that flag is up, and Arrive advances
 * nowPoint, which also tells later WalkToTarget calls whether the walk is already over.
 */
#include "levels/parking/CarrierPerson.h"

#include "levels/parking/CarriedGoodInfo.h"
#include "levels/parking/PeopleWalk.h"
#include "levels/parking/RandomGood.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/runtime/NotificationCenter.h"
#include "platform/runtime/Time.h"
#include "vehicles/goods/TranslateToTarget.h"

namespace game {

void CarrierPerson::Start() {
    PlayWalk();
    engine::NotificationCenter::Default().AddObserver(this, "SetFalse");
}

void CarrierPerson::PlayWalk() { people_walk::PlayFromRandomTime(gameObject(), "Walk"); }
void CarrierPerson::PlayIdle() { people_walk::PlayFromRandomTime(gameObject(), "Idle"); }
void CarrierPerson::PlayRun() { people_walk::PlayFromRandomTime(gameObject(), "Run"); }
void CarrierPerson::SetSpeed() { people_walk::SetSpeed(gameObject(), 1.0f); }

void CarrierPerson::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points) {
    // Sent again while walking it only renews the stride; once at the truck it is done.
    if (!walkPoints.empty() && nowPoint >= static_cast<int>(walkPoints.size())) return;
    if (points.empty()) {
        engine::Debug::LogError("Carrier " + name() + " has no way points to walk", this);
        return;
    }
    // nowPoint is left alone here, so a repeated call goes on at the same index of the new list
    // instead of starting over.
    walkToTarget = true;
    walkPoints = points;
    people_walk::CrossFade(gameObject(), "Walk", 0.1f);
}

void CarrierPerson::Update() {
    if (!walkToTarget) return;
    engine::Transform* aim = people_walk::PointAt(walkPoints, nowPoint);
    // A point that is gone ends the walk without Arrive, so no lift starts and the figure stays
    // where it is.
    if (!aim) {
        walkToTarget = false;
        return;
    }
    if (people_walk::StepToward(transform(), aim->position(), 0.0f, engine::Time::deltaTime())) Arrive();
}

void CarrierPerson::Arrive() {
    ++nowPoint;
    // With three points, reaching the third raises nowPoint from 2 to 3, which equals the size and
    // counts as arrival.
    if (nowPoint != static_cast<int>(walkPoints.size())) return;
    people_walk::CrossFade(gameObject(), "Idle", 0.5f);
    if (randomGood) {
        CarriedGoodInfo* good = randomGood->choosedGoods ? randomGood->choosedGoods->GetComponent<CarriedGoodInfo>()
                                                        : nullptr;
        if (good && good->translateToTarget) good->translateToTarget->ChangeToTopPoint();
        engine::NotificationCenter::Default().PostNotification(this, "_StarRacing");
        // The delay matches the half-second idle fade, so the figure is not switched off in the
        // middle of it.
        Invoke("SetFalse", 0.5f);
    }
    walkToTarget = false;
}

void CarrierPerson::SetFalse() {
    walkToTarget = false;
    gameObject()->SetActive(false);
}

}  // namespace game
