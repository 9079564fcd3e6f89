#pragma once

#include <map>

#include "platform/core/Vector2.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

// Turns presses, moves, releases and scrolls of pointers into the handler events of the
// objects under them: enter and exit as the pointer crosses objects, down and up on the
// pressed object, click when the release falls on the object that took the press, and
// begin-drag, drag and end-drag on the drag target once the pointer has moved past the drag
// threshold. Each pointer id keeps its own state. Touches (id 0 and up) leave their object
// on release; the mouse (negative ids) keeps hovering.
class PointerProcessor {
public:
    void Press(int pointerId, Vector2 position, PointerEventData::InputButton button);
    void Move(int pointerId, Vector2 position, float dragThreshold);
    void Release(int pointerId, Vector2 position, float dragThreshold);
    void Scroll(int pointerId, Vector2 position, Vector2 delta);

    const PointerEventData* Find(int pointerId) const;
    bool IsPressed(int pointerId) const;
    // Forgets every pointer, ending drags and hovers as a release would.
    void Reset();

private:
    PointerEventData& Data(int pointerId);
    void Raycast(PointerEventData& data);
    void UpdateHover(PointerEventData& data, GameObject* newEnter);
    void UpdateDrag(PointerEventData& data, float dragThreshold);
    void ReleaseInternal(PointerEventData& data);

    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> pressed_;
};

}  // namespace engine
