#pragma once

#include "platform/core/SceneEvent.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A selectable that raises onClick when clicked with the primary button while active and
// interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    SceneEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
