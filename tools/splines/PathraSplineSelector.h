#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/spline/SplineInterpolation.h"

namespace engine {
class PathraSpline;
class Transform;
}  // namespace engine

namespace game {

// Collects the splines below `root` whose parent object's name holds `parentKeyStr`.
class PathraSplineSelector : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> root;
    std::string parentKeyStr;
    std::vector<engine::Ref<engine::PathraSpline>> childrenSpline;
    // Settings the scene editor's scripts read; nothing here uses them.
    std::vector<engine::Ref<engine::PathraSpline>> cloneSplineList;
    engine::SplineInterpolation interpolationType = engine::SplineInterpolation::CentripetalCatmullRom;

    void SearchChildrenSpline();
    // A child that carries a spline is taken or left, never searched below.
    void SearchChildrenSpline(engine::Transform* parent, std::vector<engine::Ref<engine::PathraSpline>>& found);
};

}  // namespace game
