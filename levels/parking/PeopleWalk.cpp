/*
 * Steps a walker toward a point and drives the Animator found under a person. StepToward keeps no
 * state: the caller holds the index, fetches the aim with PointAt and advances when the step
 * returns true. The animation helpers do nothing for a person that is null or has no Animator.
 */
#include "levels/parking/PeopleWalk.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace game::people_walk {
namespace {

engine::Animator* AnimatorOf(engine::GameObject* person) {
    return person ? person->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

}  // namespace

bool StepToward(engine::Transform* walker, engine::Vector3 aim, float riseSpeed, float dt) {
    engine::Vector3 flat = aim - walker->position();
    flat.y = 0.0f;
    // Directly over the aim there is no direction to face, so the walker keeps its heading.
    if (flat.sqrMagnitude() > 1e-8f) {
        const engine::Quaternion wanted = engine::Quaternion::LookRotation(flat.normalized());
        walker->set_rotation(engine::Quaternion::RotateTowards(walker->rotation(), wanted, kTurnDegreesPerSecond * dt));
    }
    // The step follows the walker's own facing, not the aim, so it walks a curve while turning; a
    // full about-turn takes 0.6 seconds.
    walker->Translate(engine::Vector3::forward() * (kWalkSpeed * dt), engine::Space::Self);
    if (riseSpeed != 0.0f) walker->Translate(engine::Vector3::up() * (riseSpeed * dt), engine::Space::Self);
    // Measured again after the move. A 0.05-second frame moves 0.05 metres, well within the
    // 0.3-metre reach, so the point is not stepped over.
    engine::Vector3 left = aim - walker->position();
    left.y = 0.0f;
    return left.magnitude() < kReachDistance;
}

void PlayFromRandomTime(engine::GameObject* person, const std::string& state) {
    if (auto* animator = AnimatorOf(person)) animator->Play(state, -1, engine::Random::Range(0.0f, 0.9f));
}

void CrossFade(engine::GameObject* person, const std::string& state, float duration) {
    if (auto* animator = AnimatorOf(person)) animator->CrossFade(state, duration);
}

void SetSpeed(engine::GameObject* person, float speed) {
    if (auto* animator = AnimatorOf(person)) animator->speed = speed;
}

engine::Transform* PointAt(const std::vector<engine::Ref<engine::Transform>>& points, int index) {
    if (index < 0 || index >= static_cast<int>(points.size())) return nullptr;
    return points[static_cast<size_t>(index)].get();
}

}  // namespace game::people_walk
