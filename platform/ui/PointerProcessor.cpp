/*
 * Routes raw pointer input to UI handlers through one PointerEventData record per pointer id, kept
 * between calls. An input call writes the new position into the record, raycasts for the object on
 * top and passes the result to UpdateHover, UpdateDrag or ReleaseInternal. Press stores the press
 * and drag targets that later moves and the release act on, and pressed_ tells whether a press is
 * open. Handlers run in the middle of these steps and receive the same mutable record, so the
 * order in which its fields are written is part of what they observe.
 */
#include "platform/ui/PointerProcessor.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/runtime/Time.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/IScrollHandler.h"
#include "platform/ui/UiRaycaster.h"

namespace engine {
namespace {

// Two presses on the same object closer than this count as one multi-click.
constexpr float kMultiClickSeconds = 0.3f;

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Ref<GameObject>& r) { return r.get() == go; });
}

}  // namespace

// Creates the record on first use and stamps the id into it once. The map keeps references valid
// while other ids are added, so callers may hold the result through handler calls.
PointerEventData& PointerProcessor::Data(int pointerId) {
    auto [it, inserted] = pointers_.try_emplace(pointerId);
    if (inserted) it->second.pointerId = pointerId;
    return it->second;
}

const PointerEventData* PointerProcessor::Find(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

bool PointerProcessor::IsPressed(int pointerId) const {
    // Looked up with find, so asking about an id that was never pressed answers false and adds no
    // entry.
    auto it = pressed_.find(pointerId);
    return it != pressed_.end() && it->second;
}

void PointerProcessor::Raycast(PointerEventData& data) { data.pointerCurrentRaycast = UiRaycaster::RaycastTop(data.position); }

// Exits go to the objects the pointer left (deepest first), enters to the ones it came into
// (from the common ancestor down), so a pointer moving between two children of a panel never
// leaves the panel.
void PointerProcessor::UpdateHover(PointerEventData& data, GameObject* newEnter) {
    if (newEnter == data.pointerEnter.get()) return;
    // The chain runs from the new object up to the root; a null or dead object leaves it empty, so
    // everything hovered is left. Going from button A to button B in one panel, the chain is B,
    // panel, root: panel and root stay hovered, A is left and B is entered.
    std::vector<GameObject*> chain;
    for (Transform* t = IsAlive(newEnter) ? newEnter->transform() : nullptr; t; t = t->parent())
        chain.push_back(t->gameObject());

    std::vector<Ref<GameObject>> stillHovered;
    std::vector<Ref<GameObject>> left;
    for (auto& h : data.hovered) {
        if (!h) continue;
        if (std::find(chain.begin(), chain.end(), h.get()) != chain.end()) stillHovered.push_back(h);
        else left.push_back(h);
    }
    for (auto it = left.rbegin(); it != left.rend(); ++it) {
        // During an exit call pointerEnter names the object being left; it is set to the new
        // object before the enter calls begin.
        data.pointerEnter = it->get();
        ExecuteEvents::Execute<IPointerExitHandler>(it->get(), data, &IPointerExitHandler::OnPointerExit);
    }
    data.pointerEnter = newEnter;
    // Held as Refs, because an enter handler may destroy an object still waiting for its own call;
    // the loop below skips those.
    std::vector<Ref<GameObject>> entered;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (!Contains(stillHovered, *it)) entered.emplace_back(*it);
    for (auto& e : entered)
        if (GameObject* go = e.get()) ExecuteEvents::Execute<IPointerEnterHandler>(go, data, &IPointerEnterHandler::OnPointerEnter);
    // Deepest first, as handlers expect the entered object at the front.
    data.hovered.clear();
    for (GameObject* go : chain) data.hovered.emplace_back(go);
    data.pointerEnter = newEnter;
}

void PointerProcessor::Press(int pointerId, Vector2 position, PointerEventData::InputButton button) {
    PointerEventData& data = Data(pointerId);
    // A press on an id that is still down first ends the earlier one against its last raycast, so
    // two presses never share one record.
    if (IsPressed(pointerId)) ReleaseInternal(data);
    data.Reset();
    data.button = button;
    // Taken before position is overwritten. Exit and enter handlers see this value; it is cleared
    // again before the down handlers run.
    data.delta = position - data.position;
    if (data.pointerId >= 0) data.delta = Vector2::zero();  // a finger appears where it lands
    data.position = position;
    data.scrollDelta = Vector2::zero();
    Raycast(data);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    UpdateHover(data, hit);

    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, data, &IPointerDownHandler::OnPointerDown);
    // When nothing took the down event, the click handler found from the hit object becomes the
    // pressed one, since ReleaseInternal clicks only what pointerPress holds.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    // Unscaled time keeps the window the same when game time is slowed. It is measured from the
    // previous press, not the first: presses on one object at 1.0, 1.2 and 1.4 seconds count 1, 2,
    // 3, and one at 1.8 starts again at 1.
    const float now = Time::unscaledTime();
    if (pressed && pressed == data.lastPress.get() && now - data.clickTime < kMultiClickSeconds) ++data.clickCount;
    else data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up apart from the pressed object, so the two may differ; UpdateDrag settles which one
    // keeps the pointer.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, data,
                                                                &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    // Set last, so IsPressed still answers false inside the handlers called above.
    pressed_[pointerId] = true;
}

void PointerProcessor::UpdateDrag(PointerEventData& data, float threshold) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        // Compared as squares to spare a root. With a threshold of 10, a move of (6, 8) from the
        // press point gives 100 against 100 and starts the drag.
        const bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        // Press sets useDragThreshold before it announces the potential drag, so a handler of that
        // event can clear it and have the drag begin on the first movement.
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A drag takes the press away from a pressed object that is not the drag target (a button
    // inside a scroll view), so lifting the finger does not click it.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        // Cleared after the up event, so ReleaseInternal does not send a second one.
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // The target is read again because the handlers above may have destroyed it. The first drag
    // event follows begin-drag within the same move.
    if (GameObject* d = data.pointerDrag.get()) ExecuteEvents::Execute<IDragHandler>(d, data, &IDragHandler::OnDrag);
}

void PointerProcessor::Move(int pointerId, Vector2 position, float threshold) {
    PointerEventData& data = Data(pointerId);
    data.Reset();
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = Vector2::zero();
    const bool pressed = IsPressed(pointerId);
    // A finger that is not down has no place on the screen; only the mouse hovers.
    if (!pressed && pointerId >= 0) return;
    Raycast(data);
    UpdateHover(data, data.pointerCurrentRaycast.gameObject.get());
    // A held pointer that stays still sends no drag events.
    if (pressed && data.delta.sqrMagnitude() > 0.0f) UpdateDrag(data, threshold);
}

void PointerProcessor::Release(int pointerId, Vector2 position, float threshold) {
    if (!IsPressed(pointerId)) {
        Move(pointerId, position, threshold);
        return;
    }
    PointerEventData& data = Data(pointerId);
    // A release at a new place runs as a move first, so the last stretch still reaches hover and
    // drag handlers.
    if (!(position == data.position)) Move(pointerId, position, threshold);
    data.Reset();
    data.delta = Vector2::zero();
    // Cast again even when the pointer did not move, as the object under it may have changed
    // since.
    Raycast(data);
    ReleaseInternal(data);
}

void PointerProcessor::ReleaseInternal(PointerEventData& data) {
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();
    if (GameObject* press = data.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    // A click needs the handler under the release point to be the very object that took the press.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (GameObject* press = data.pointerPress.get(); press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
    data.eligibleForClick = false;
    // Kept for the multi-click test in Press; a press already taken away by a drag leaves the
    // earlier value in place.
    if (data.pointerPress) data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // End-drag goes out while dragging is still true but with the press already cleared.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
    pressed_[data.pointerId] = false;
    if (data.pointerId >= 0) UpdateHover(data, nullptr);
    else UpdateHover(data, current);
}

void PointerProcessor::Scroll(int pointerId, Vector2 position, Vector2 delta) {
    PointerEventData& data = Data(pointerId);
    data.Reset();
    data.delta = position - data.position;
    data.position = position;
    data.scrollDelta = delta;
    Raycast(data);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(), data,
                                                    &IScrollHandler::OnScroll);
    // The wheel delta lasts for this one event. Hover is not updated here; the next move catches
    // up with it.
    data.scrollDelta = Vector2::zero();
}

void PointerProcessor::Reset() {
    // Held pointers are released before hovers are dropped. The mouse goes on hovering after a
    // release, so the second pass is what sends its exits.
    for (auto& [id, data] : pointers_)
        if (IsPressed(id)) ReleaseInternal(data);
    for (auto& [id, data] : pointers_) UpdateHover(data, nullptr);
    pointers_.clear();
    pressed_.clear();
}

}  // namespace engine
