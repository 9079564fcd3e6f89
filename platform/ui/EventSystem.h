#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerProcessor.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class GameObject;

// Routes pointer input to the UI. The host, the input adapter and tests submit pointer
// changes at any time; they are applied in submission order at the input phase of the next
// frame (so handlers run before Update, like any other input). The most recently enabled
// event system is the current one; the others stay idle.
class EventSystem : public Behaviour {
public:
    // A mouse pointer id; touches use their finger ids (0 and up).
    static constexpr int kMousePointerId = -1;

    static EventSystem* current();

    // Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

    void SubmitPointerDown(Vector2 screenPosition, int pointerId = 0,
                           PointerEventData::InputButton button = PointerEventData::InputButton::Left);
    void SubmitPointerMove(Vector2 screenPosition, int pointerId = 0);
    void SubmitPointerUp(Vector2 screenPosition, int pointerId = 0);
    void SubmitScroll(Vector2 screenPosition, Vector2 scrollDelta, int pointerId = kMousePointerId);
    size_t pendingCount() const { return pending_.size(); }

    // Applies the pending pointer changes; the UI system calls it at the input phase.
    void Process();

    // Whether the pointer (any pointer for the default) is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) const;
    // The tracked state of a pointer, or nothing before its first event.
    const PointerEventData* pointerData(int pointerId) const { return pointers_.Find(pointerId); }

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind { Down, Move, Up, Scroll };
    struct Submission {
        Kind kind;
        int pointerId;
        Vector2 position;
        Vector2 scrollDelta;
        PointerEventData::InputButton button;
    };

    std::vector<Submission> pending_;
    PointerProcessor pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
