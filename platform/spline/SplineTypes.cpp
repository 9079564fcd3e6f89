/*
 * Registers the interpolation enum and the spline component, with two fields and the Refresh
 * method, under text names.
 */
#include "platform/spline/SplineTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/spline/PathraSpline.h"

namespace engine {

void RegisterSplineTypes(TypeRegistry& registry) {
    // These numbers repeat the enumerators' values and must change along with them.
    registry.Enum<SplineInterpolation>("SplineInterpolation",
                                       {{"Linear", 0}, {"CentripetalCatmullRom", 1}});
    registry.Type<PathraSpline>("PathraSpline")
        .Base<Component>()
        .Field("closed", &PathraSpline::closed)
        .Field("interpolationType", &PathraSpline::interpolationType)
        .Method("Refresh", &PathraSpline::Refresh);
}

}  // namespace engine
