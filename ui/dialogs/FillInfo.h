#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Button handlers of the contact-information panel "InfoContact": open it, copy its contact
// text to the clipboard, close it.
class FillInfo : public engine::Behaviour {
public:
    engine::Ref<engine::Text> contactText;

    void OpenInfo();
    void CopyToBoard();
    void ClosePanel();
};

}  // namespace game
