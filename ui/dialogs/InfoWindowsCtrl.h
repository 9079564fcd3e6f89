#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The small OK or yes/no question placed under the scene object "FWindow". It answers the
// asking object by sending a method name to it, so the garage, the unlock panel and the map
// buttons need no reference back to the dialog. One dialog at a time: a new question replaces
// the open one, whose answers are then lost.
class InfoWindowsCtrl : public engine::Behaviour {
public:
    static inline const std::string notAdCheckinternet = "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION";
    static inline const std::string notEnoughMoney = "Not enough cash!\nDo you want to buy some?";

    // The open dialog; nothing once it is closed.
    static engine::Ref<InfoWindowsCtrl> sington;

    engine::Ref<engine::Text> info;
    engine::Ref<engine::GameObject> messTarget;
    std::string messFunction;  // sent on OK or Yes; "" sends nothing
    std::string noFunction;    // sent on No; "" sends nothing
    // Hidden by a zero scale, never deactivated, so the template's layout stays put.
    engine::Ref<engine::GameObject> ok;
    engine::Ref<engine::GameObject> yes;
    engine::Ref<engine::GameObject> no;

    // With isTip a single OK button, else Yes and No.
    static void AddInfo(engine::GameObject* target, const std::string& info, const std::string& yesFunction,
                        bool isTip, const std::string& nofunction);

    // The template's OK and Yes buttons call OnYes, its No button OnNo. Each dialog answers
    // once: presses after the first, until it is gone at the end of the frame, do nothing.
    void OnYes();
    void OnNo();

private:
    void Answer(const std::string& method);
    bool answered_ = false;
};

}  // namespace game
