/*
 * Hands a type registry the names and numbers of the enums for screen orientation, platform and
 * network reachability.
 */
#include "platform/app/AppTypes.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/TypeRegistry.h"

namespace engine {

// The pairs are written by hand, not derived from the enums, so a renamed, added or renumbered
// enumerator must be changed here as well.
void RegisterAppTypes(TypeRegistry& registry) {
    registry.Enum<ScreenOrientation>("ScreenOrientation", {{"Unknown", 0},
                                                           {"Portrait", 1},
                                                           {"PortraitUpsideDown", 2},
                                                           {"LandscapeLeft", 3},
                                                           {"LandscapeRight", 4},
                                                           {"AutoRotation", 5}});
    // This list runs from 0 to 7 without a gap, as the others run from 0 to 5 and 0 to 2; an entry
    // put in the middle means renumbering those after it or breaking that order.
    registry.Enum<RuntimePlatform>("RuntimePlatform", {{"LinuxPlayer", 0},
                                                       {"LinuxEditor", 1},
                                                       {"WindowsPlayer", 2},
                                                       {"WindowsEditor", 3},
                                                       {"OSXPlayer", 4},
                                                       {"OSXEditor", 5},
                                                       {"Android", 6},
                                                       {"IPhonePlayer", 7}});
    registry.Enum<NetworkReachability>("NetworkReachability", {{"NotReachable", 0},
                                                               {"ReachableViaCarrierDataNetwork", 1},
                                                               {"ReachableViaLocalAreaNetwork", 2}});
}

}  // namespace engine
