#pragma once

#include <unordered_set>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "tools/splines/PathraSplineConnectorType.h"

namespace engine {
class PathraSpline;
}

namespace game {

// Joins the splines of `sourceSplineList` whose ends meet into single splines.
class PathraSplineConnector : public engine::Behaviour {
public:
    float connectMaxOffset = 0.5f;
    bool ignoreHeighOffset = true;
    // Leaves out the absorbed spline's joining point, so the two meeting points become one.
    bool combineTheTwoConnectPointToOnePoint = true;
    PathraSplineConnectorType targetConnectType = PathraSplineConnectorType::LastConnectFirst;
    std::vector<engine::Ref<engine::PathraSpline>> sourceSplineList;
    std::vector<engine::Ref<engine::PathraSpline>> resultSplineList;

    // Adds (without emptying the list first) every spline at and below this object.
    void Reset();
    // While the game plays an absorbed spline lives on until the end of the frame; it is
    // remembered and never taken as a partner again.
    void ConnectPathraSplines();
    // Splines with fewer than 2 points have no ends: skipped with a log line.
    engine::PathraSpline* SearchConnectableSpline(engine::PathraSpline* target,
                                                  const std::vector<engine::Ref<engine::PathraSpline>>& list,
                                                  PathraSplineConnectorType type);
    void AddConnectSpline(engine::PathraSpline* kept, engine::PathraSpline* absorbed, bool combine,
                          PathraSplineConnectorType type);

private:
    bool Usable(engine::PathraSpline* spline) const;

    std::unordered_set<const engine::PathraSpline*> absorbed_;
};

}  // namespace game
