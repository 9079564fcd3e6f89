/*
 * Asks questions through one shared box: the static calls fetch it with Instance, and the private
 * Show fills in texts, button visibility and actions before activating it. A press comes back
 * through OnButtonClick, which matches the button by pointer and runs the stored action.
 * CloseMessageBox drops the shared reference, so the next question looks up or builds another box.
 * When no box can be had, the static calls do nothing and none of the passed actions runs.
 */
#include "ui/dialogs/MessageBox.h"

#include <exception>

#include "platform/core/Debug.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

engine::Ref<MessageBox> MessageBox::_instance;

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// The actions belong to other parts of the game: one that fails is logged and play goes on.
void Run(const MessageBox::Action& action) {
    // An empty action is allowed: the press then does nothing and the box stays open.
    if (!action) return;
    try {
        action();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Callback Excute Error:") + e.what());
    }
}

}  // namespace

MessageBox* MessageBox::Instance() {
    if (_instance) return _instance.get();
    // A box already present in the scene is adopted before the template is tried, so a second one
    // is not built beside it.
    if (MessageBox* found = engine::GameObject::FindObjectOfType<MessageBox>()) {
        _instance = found;
        return found;
    }
    auto* original = engine::Resources::Load<engine::ObjectTemplate>("MessageBox");
    if (!original) return nullptr;
    engine::GameObject* go = engine::Instantiate(original);
    MessageBox* box = go ? go->GetComponent<MessageBox>() : nullptr;
    if (!box) {
        engine::Debug::LogError("MessageBox template has no MessageBox on its root", go);
        // The copy is destroyed because, without the component, nothing could fill it or close it.
        engine::Object::Destroy(go);
        return nullptr;
    }
    _instance = box;
    return box;
}

void MessageBox::ShowTip(const std::string& message, const std::string& ok, Action okCallBackAction) {
    // The empty no text is what selects the single OK layout in Show.
    if (MessageBox* box = Instance()) box->Show(message, ok, std::move(okCallBackAction), "", nullptr, nullptr);
}

void MessageBox::ShowYesNoDialog(const std::string& message, const std::string& yes, Action yesCallBackAction,
                                 const std::string& no, Action noCallBackAction) {
    if (MessageBox* box = Instance())
        box->Show(message, yes, std::move(yesCallBackAction), no, std::move(noCallBackAction), nullptr);
}

void MessageBox::ShowOptions(const std::string& message, const std::string& option1, Action option1CallBackAction,
                             const std::string& option2, Action option2CallBackAction, Action cancelCallBackAction) {
    // An empty option2 falls into the single-button layout, where option1 sits on OK and option2's
    // action is dropped; the cancel button appears only when a cancel action is given.
    if (MessageBox* box = Instance())
        box->Show(message, option1, std::move(option1CallBackAction), option2, std::move(option2CallBackAction),
                  std::move(cancelCallBackAction));
}

void MessageBox::ShowRatepanel(const std::string& ratestring) {
    MessageBox* box = Instance();
    if (!box) return;
    SetText(box->rateText, "Show your love by giving " + ratestring + " 5 stars! Or tell us what do you think.");
    if (box->messageBoxRoot) box->messageBoxRoot->SetActive(false);
    if (box->starRoot) box->starRoot->SetActive(true);
}

void MessageBox::Show(const std::string& message, const std::string& yes, Action yesCallBack, const std::string& no,
                      Action noCallBack, Action closeCallBack) {
    SetText(messageText, message);
    SetShown(cancelButton, static_cast<bool>(closeCallBack));
    // Moved only after the test above, since a moved-from function no longer reliably tells
    // whether it held an action.
    cancelAction = std::move(closeCallBack);
    if (no.empty()) {
        SetShown(noButton, false);
        SetShown(yesButton, false);
        // Both are cleared so that nothing captured for an earlier question stays alive behind the
        // hidden buttons.
        noAction = nullptr;
        yesAction = nullptr;
        SetShown(okButton, true);
        SetText(okButtonText, yes);
        okAction = std::move(yesCallBack);
    } else {
        SetShown(noButton, true);
        SetText(noButtonText, no);
        noAction = std::move(noCallBack);
        SetShown(yesButton, true);
        SetText(yesButtonText, yes);
        yesAction = std::move(yesCallBack);
        SetShown(okButton, false);
        okAction = nullptr;
    }
    gameObject()->SetActive(true);
}

void MessageBox::OnButtonClick(engine::Button* evt) {
    if (!evt) return;
    // Copies: an action may show the box again and replace the stored ones.
    const Action ok = okAction, yes = yesAction, no = noAction, cancel = cancelAction;
    if (evt == okButton.get()) Run(ok);
    if (evt == yesButton.get()) Run(yes);
    if (evt == noButton.get()) Run(no);
    if (evt == cancelButton.get()) Run(cancel);
}

void MessageBox::CloseMessageBox() {
    // The object lives until the frame ends; a question asked before then (close, then ask
    // the next one, in one tap) must get a fresh box, not this dying one.
    if (_instance.get() == this) _instance = nullptr;
    gameObject()->SetActive(false);
    engine::Object::Destroy(gameObject());
}

}  // namespace game
