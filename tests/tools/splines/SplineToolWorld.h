#pragma once

#include <string>
#include <vector>

#include "platform/spline/PathraSpline.h"
#include "tests/tools/ToolWorld.h"

namespace game::tools_tests {

// Splines built in code: an object carrying a spline whose children sit at given world positions.
class SplineToolWorld : public ToolWorld {
public:
    using Points = std::vector<engine::Vector3>;

    engine::PathraSpline* MakeSpline(const std::string& name, const Points& points, engine::GameObject* parent = nullptr,
                                     bool closed = false) {
        engine::GameObject* go = Make(name, parent);
        auto* spline = go->AddComponent<engine::PathraSpline>();
        spline->closed = closed;
        spline->AppendPoints(points);
        return spline;
    }
    static Points Positions(engine::PathraSpline& s) {
        s.Refresh();
        Points out;
        for (int i = 0; i < s.pointCount(); ++i) out.push_back(s.GetPointPosition(i));
        return out;
    }
};

}  // namespace game::tools_tests
