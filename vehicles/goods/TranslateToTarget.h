#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

// Moves a carried good, or anything carried like one: up or down along its own up axis to the
// height of one of three points (entries 0 bottom, 1 middle, 2 top of `points`, the vehicle's
// lift points), and on the ground along a list of points, turning toward each in turn. The two
// moves are independent and may run in the same frame.
class TranslateToTarget : public engine::Behaviour {
public:
    // The bottom, middle and top points of the vertical moves (at least three entries).
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<engine::Ref<engine::Transform>> walkPoints;
    int nowPoint = 0;
    bool walkToTarget = false;
    bool walkToPoint = false;
    engine::Ref<engine::Transform> nowTarget;  // the point of the vertical move

    void ChangeToBottomPoint();
    void ChangeToMiddle();
    void ChangeToTopPoint();
    void WalkToPoint(engine::Transform* point);
    // A second walk starts where `nowPoint` stands, as the first one left it.
    void WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& targets);

    void Start() override;
    void Update() override;

private:
    void ChangeToLiftPoint(int index, const char* which);
    void StepVertical(float dt);
    void StepWalk(float dt);
};

}  // namespace game
