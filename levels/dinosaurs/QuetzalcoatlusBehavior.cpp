/*
 * Flies the animal between random points: Start finds the RandomFlyPos that supplies them, and
 * Update measures the distance to the current goal, keeps one tween running towards it and, on
 * arrival, may cry and draws the next goal.
 */
#include "levels/dinosaurs/QuetzalcoatlusBehavior.h"

#include "levels/dinosaurs/GameMuted.h"
#include "levels/dinosaurs/RandomFlyPos.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTween.h"

namespace game {

void QuetzalcoatlusBehavior::Start() {
    rdPos = engine::GameObject::FindObjectOfType<RandomFlyPos>();
    if (!rdPos) {
        engine::Debug::LogError("A flying reptile with no fly points in the scene", this);
        // With its own position as the goal the distance is 0, so Update takes the arrival branch
        // and starts no tween.
        pos = transform()->position();
        return;
    }
    pos = rdPos->getRandomPos();
}

void QuetzalcoatlusBehavior::Update() {
    distance = engine::Vector3::Distance(transform()->position(), pos);
    if (distance >= kArrived) {
        transform()->LookAt(pos);
        // One glide per goal: a tween started afresh every frame would never get to move.
        if (!move_.IsActive() || !(moveGoal_ == pos)) {
            move_.Kill();
            // Dividing by speed keeps the pace even: 50 units at speed 10 take 5 seconds.
            move_ = engine::TransformTween::Move(transform(), pos, distance / speed);
            move_.SetLink(this);
            moveGoal_ = pos;
        }
        return;
    }
    MaybeCry();
    if (rdPos) pos = rdPos->getRandomPos();
}

void QuetzalcoatlusBehavior::MaybeCry() {
    // The upper bound is exclusive, so an arrival cries at most one time in nine.
    if (GameMuted() || engine::Random::Range(1, 10) != 5) return;
    auto* cry = GetComponent<engine::AudioSource>();
    if (cry && !cry->isPlaying()) cry->Play();
}

}  // namespace game
