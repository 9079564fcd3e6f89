#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The message dialog: a message with one OK button or a yes/no pair, an optional cancel
// button, each running the caller's action, and a second face with a star-rating prompt. The
// box never closes itself: the actions close it (CloseMessageBox) when they are done, so a
// caller can chain a second question into the same box.
class MessageBox : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::Text> okButtonText;
    Action okAction;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Text> yesButtonText;
    Action yesAction;
    engine::Ref<engine::Button> noButton;
    engine::Ref<engine::Text> noButtonText;
    Action noAction;
    engine::Ref<engine::Button> cancelButton;
    Action cancelAction;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> rateText;
    engine::Ref<engine::GameObject> messageBoxRoot;
    engine::Ref<engine::GameObject> starRoot;

    static engine::Ref<MessageBox> _instance;

    // The cached box, else the first one in the loaded scenes, else a copy of the template
    // "MessageBox"; nothing only when none can be made.
    static MessageBox* Instance();

    static void ShowTip(const std::string& message, const std::string& ok, Action okCallBackAction);
    static void ShowYesNoDialog(const std::string& message, const std::string& yes, Action yesCallBackAction,
                                const std::string& no, Action noCallBackAction);
    static void ShowOptions(const std::string& message, const std::string& option1, Action option1CallBackAction,
                            const std::string& option2, Action option2CallBackAction, Action cancelCallBackAction);
    static void ShowRatepanel(const std::string& ratestring);

    // Every button of the box reports here with itself (the template binds them so).
    void OnButtonClick(engine::Button* evt);
    // Hides the box at once and destroys it at the end of the frame; the next question
    // gets a fresh box.
    void CloseMessageBox();

private:
    void Show(const std::string& message, const std::string& yes, Action yesCallBack, const std::string& no,
              Action noCallBack, Action closeCallBack);
};

}  // namespace game
