#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/runtime/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/LayoutRebuilder.h"

namespace engine {

UiSystem& UiSystem::Current() { return Engine::Current().AddSystem<UiSystem>(); }

EventSystem* UiSystem::eventSystem() const { return eventSystem_.get(); }
void UiSystem::set_eventSystem(EventSystem* system) { eventSystem_ = system; }

void UiSystem::OnInput() {
    if (EventSystem* es = eventSystem()) es->Process();
}

void UiSystem::OnAfterUpdate() { LayoutRebuilder::RebuildAll(); }

void UiSystem::OnRender() {
    LayoutRebuilder::RebuildAll();
    guiDrawList_.Clear();
}

namespace {
template <class T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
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

void UiSystem::AddLayoutController(ILayoutController* c) { AddUnique(layoutControllers_, c); }
void UiSystem::RemoveLayoutController(ILayoutController* c) { Remove(layoutControllers_, c); }
std::vector<ILayoutController*> UiSystem::layoutControllers() const { return Live(layoutControllers_); }

}  // namespace engine
