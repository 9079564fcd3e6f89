#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/input/TouchKitAxis.h"
#include "platform/runtime/EngineSystem.h"

namespace engine {

// The touch kit's axis registry of the current engine: controls register their axis
// objects ("VerticalAni", "HorizontalAni", "TX", "TY", ...) while enabled and unregister them
// when disabled; readers ask by name. A name with no axis registered reads 0.
class TouchKitInput final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::Controls; }
    // The newest registration of a name wins (a panel shown over another takes the axis).
    static void RegisterAxis(std::shared_ptr<TouchKitAxis> axis);
    // Only removes the name when `axis` is the object registered under it, so a control going
    // away never takes another control's axis with it.
    static void UnregisterAxis(const std::shared_ptr<TouchKitAxis>& axis);
    static bool AxisExists(std::string_view name);
    static std::shared_ptr<TouchKitAxis> GetAxisObject(std::string_view name);
    static float GetAxis(std::string_view name);

private:
    static TouchKitInput& Current();

    std::map<std::string, std::shared_ptr<TouchKitAxis>, std::less<>> axes_;
};

}  // namespace engine
