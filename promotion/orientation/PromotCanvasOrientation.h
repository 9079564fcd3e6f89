#pragma once

#include <vector>

#include "platform/app/Screen.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/CanvasScaler.h"
#include "promotion/orientation/ScreenOrientationConfig.h"

namespace game::PromotSystem {

// Keeps a promotion screen's root canvas in the screen's orientation: when the screen turns
// between portrait and landscape it swaps the reference resolution's sides, shows the objects
// meant for that orientation and raises its change event at the end of that frame. It can
// also set the device screen's orientation while it is enabled and set it back after.
class PromotCanvasOrientation : public engine::Behaviour {
public:
    bool showDebugLog = false;
    engine::SceneEvent _canvasOrientationChangeEvent;
    std::vector<engine::Ref<engine::GameObject>> portraitStateItems;
    std::vector<engine::Ref<engine::GameObject>> landscapeStateItems;
    bool inChangeCanvasOrientation = false;
    bool detectCanvasOrientation = true;
    float detectCanvasOrientationDelay = 1.0f;
    float detectCanvasOrientationLeft = 0.5f;
    bool setDeviceOrientation = false;
    engine::Ref<engine::CanvasScaler> _rootCanvasScaler;
    engine::Ref<engine::Transform> _rootParentItem;
    ScreenOrientationConfig oldScreenOrientation;
    ScreenOrientationConfig targetScreenOrientation;

    // Portrait or landscape left: the class the screen shows now.
    static engine::ScreenOrientation screenOrientation();
    // The class the root canvas is laid out for (equal sides count as landscape).
    engine::ScreenOrientation canvasOrientation();
    // How the device is held, as far as the screen can follow it.
    static engine::ScreenOrientation deviceOrientation();
    // Looked up on first use only.
    engine::CanvasScaler* rootCanvasScaler();

    void TriggerOrientationChangeEvent() { _canvasOrientationChangeEvent.Invoke(); }
    void SetScreenStateItems();
    void SetScreenStateItems(engine::ScreenOrientation state);
    void CheckCanvasOrientation();
    void SetCanvasToOrientation(engine::ScreenOrientation target);
    void SetDeviceToScreenOrientation(const ScreenOrientationConfig& config);
    void ChangeDeviceToTargetScreenOrientation() { SetDeviceToScreenOrientation(targetScreenOrientation); }
    void ChangeDeviceBackToScreenOrientation() { SetDeviceToScreenOrientation(oldScreenOrientation); }

    void OnEnable() override;
    void OnDisable() override { SetDeviceToScreenOrientation(oldScreenOrientation); }
    void Update() override;

private:
    engine::Routine SetCanvasOrientation(engine::ScreenOrientation target);
    // A square reference resolution fits either class, so it never asks for a switch.
    bool CanvasFits(engine::ScreenOrientation target);
    void DebugLog(const std::string& line) const;
};

}  // namespace game::PromotSystem
