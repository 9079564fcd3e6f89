#pragma once

#include <functional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/runtime/EngineSystem.h"
#include "platform/ui/GUISkin.h"
#include "platform/ui/GuiDrawList.h"
#include "platform/ui/UiInputBridge.h"

namespace engine {

class Canvas;
class EventSystem;
class ILayoutController;
class ILayoutElement;

// The UI toolkit's part of the frame: pointer events at the input phase (the input system's
// touches and mouse, and whatever was submitted to the event system), then before rendering
// one layout pass when something changed since the last (a settled screen costs only the
// check), then a fresh immediate-mode draw list for the OnGUI pass that follows. It also keeps the enabled canvases, layout controllers and
// the current event system of its engine.
class UiSystem final : public EngineSystem {
public:
    SystemOrder order() const override { return SystemOrder::UiEvents; }
    // The current engine's UI system, added on first use.
    static UiSystem& Current();
    UiSystem();

    void OnInput() override;
    void OnRender() override;

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled canvases of active objects, in the order they were enabled.
    std::vector<Canvas*> canvases() const;

    // What takes part in layout; adding or removing either asks for a layout pass.
    void AddLayoutController(ILayoutController* controller);
    void RemoveLayoutController(ILayoutController* controller);
    std::vector<ILayoutController*> layoutControllers() const;
    // Runs every frame, so no function object is made per call.
    template <class Fn>
    void ForEachLayoutController(Fn&& fn) const {
        for (const auto& r : layoutControllers_)
            if (ILayoutController* c = r.get()) fn(*c);
    }
    void AddLayoutElement(ILayoutElement* element);
    void RemoveLayoutElement(ILayoutElement* element);
    // Enabled elements, in no particular order; each leaves the list in its OnDisable.
    const std::vector<ILayoutElement*>& layoutElements() const { return layoutElements_; }

    EventSystem* eventSystem() const;
    void set_eventSystem(EventSystem* system);

    GuiDrawList& guiDrawList() { return guiDrawList_; }
    Color guiColor = Color::white();
    int guiDepth = 0;
    GUISkin guiSkin;

private:
    // Screen canvases carried by moving objects are put back on the screen.
    void FollowScreens();
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<ILayoutController>> layoutControllers_;
    // Removal by slot in constant time: a screen of a thousand elements comes and goes at once.
    std::vector<ILayoutElement*> layoutElements_;
    Ref<EventSystem> eventSystem_;
    GuiDrawList guiDrawList_;
    UiInputBridge inputBridge_;
};

}  // namespace engine
