/*
 * Keeps the registries of the running UI (canvases, layout controllers, layout elements, the event
 * system) and runs its frame steps. OnInput places the canvases, feeds input to the event system
 * and processes it; OnRender places them again, rebuilds layout and empties the immediate-mode
 * list. Drawing is pulled by the render system through the overlay callback set in the
 * constructor.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiFramePacker.h"
#include "platform/ui/UiTestInput.h"

namespace engine {

namespace {

// Scripted input taps UI objects and fills text fields by name through the input system.
void InstallObjectHandlers(InputSystem* input) {
    if (input && !input->objectTapHandler())
        input->SetObjectTapHandler([](std::string_view path) { return UiTestInput::TapNamed(path); });
    if (input && !input->objectTextHandler())
        input->SetObjectTextHandler(
            [](std::string_view path, std::string_view text) { return UiTestInput::EnterText(path, text); });
}

}  // namespace

UiSystem& UiSystem::Current() { return Engine::Current().AddSystem<UiSystem>(); }

UiSystem::UiSystem() {
    InstallObjectHandlers(Engine::Current().GetSystem<InputSystem>());
    // The callback holds a bare this, so it may run only while this system exists.
    RenderSystem::Current().SetOverlaySource([this](FramePacket& packet) { UiFramePacker::Pack(*this, packet); });
}

EventSystem* UiSystem::eventSystem() const { return eventSystem_.get(); }
void UiSystem::set_eventSystem(EventSystem* system) { eventSystem_ = system; }

void UiSystem::OnInput() {
    // The input system is never made here: made without settings it reports them missing.
    InputSystem* input = Engine::Current().GetSystem<InputSystem>();
    // Repeated here because the input system may have been added after this system was made.
    InstallObjectHandlers(input);
    EventSystem* es = eventSystem();
    if (!es) return;
    // Must come before the events are processed, so that pointers are tested against the canvases'
    // current placement.
    FollowScreens();
    if (input) inputBridge_.Feed(*input, *es);
    es->Process();
}

void UiSystem::FollowScreens() {
    for (const auto& canvas : canvases_)
        if (canvas) canvas->FollowScreen();
}

void UiSystem::OnRender() {
    // Placed here too, so that the next frame's taps, resolved before the UI's own input
    // step, find the canvases where this frame's picture shows them.
    FollowScreens();
    LayoutRebuilder::RebuildAll();
    guiDrawList_.Clear();
}

namespace {
template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    // Dropping dead entries and refusing duplicates keeps the order of the rest, which decides
    // between canvases of equal sorting order.
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
    for (const auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.get() == item; });
}
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    // A separate list, so the registry can change while a caller loops; the plain pointers are for
    // immediate use, not for keeping.
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& r : list)
        if (T* p = r.get()) out.push_back(p);
    return out;
}
}  // namespace

void UiSystem::AddCanvas(Canvas* canvas) { AddUnique(canvases_, canvas); }
void UiSystem::RemoveCanvas(Canvas* canvas) { Remove(canvases_, canvas); }
std::vector<Canvas*> UiSystem::canvases() const { return Live(canvases_); }

void UiSystem::AddLayoutController(ILayoutController* c) {
    AddUnique(layoutControllers_, c);
    LayoutRebuilder::MarkLayoutForRebuild();
}
void UiSystem::RemoveLayoutController(ILayoutController* c) {
    Remove(layoutControllers_, c);
    LayoutRebuilder::MarkLayoutForRebuild();
}
std::vector<ILayoutController*> UiSystem::layoutControllers() const { return Live(layoutControllers_); }

void UiSystem::AddLayoutElement(ILayoutElement* e) {
    // layoutSlot is the element's index in layoutElements_, negative when it is not listed, so a
    // duplicate is found without a search.
    if (!e || e->layoutSlot >= 0) return;
    e->layoutSlot = static_cast<int>(layoutElements_.size());
    layoutElements_.push_back(e);
    LayoutRebuilder::MarkLayoutForRebuild();
}
void UiSystem::RemoveLayoutElement(ILayoutElement* e) {
    if (!e || e->layoutSlot < 0 || static_cast<size_t>(e->layoutSlot) >= layoutElements_.size() ||
        layoutElements_[static_cast<size_t>(e->layoutSlot)] != e)
        return;
    // The last element fills the gap, so removal needs no shifting but order is not kept: removing
    // slot 1 of 5 moves the element from slot 4 to 1.
    ILayoutElement* last = layoutElements_.back();
    layoutElements_[static_cast<size_t>(e->layoutSlot)] = last;
    last->layoutSlot = e->layoutSlot;
    layoutElements_.pop_back();
    // Set last: when e is itself the last element, the move above has just written its old slot
    // back.
    e->layoutSlot = -1;
    LayoutRebuilder::MarkLayoutForRebuild();
}

}  // namespace engine
