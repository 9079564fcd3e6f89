#include "ui/dialogs/InfoWindowsCtrl.h"

#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

engine::Ref<InfoWindowsCtrl> InfoWindowsCtrl::sington;

namespace {

void SetButtonShown(const engine::Ref<engine::GameObject>& button, bool shown) {
    if (button) button->transform()->set_localScale(shown ? engine::Vector3::one() : engine::Vector3::zero());
}

}  // namespace

void InfoWindowsCtrl::AddInfo(engine::GameObject* target, const std::string& info, const std::string& yesFunction,
                              bool isTip, const std::string& nofunction) {
    if (sington) engine::Object::Destroy(sington->gameObject());
    sington = nullptr;

    auto* original = engine::Resources::Load<engine::ObjectTemplate>("Dialog");
    if (!original) return;
    engine::GameObject* go = engine::Instantiate(original);
    if (!go) return;
    auto* dialog = go->GetComponent<InfoWindowsCtrl>();
    if (!dialog) {
        engine::Debug::LogError("Dialog has no InfoWindowsCtrl on its root", go);
        engine::Object::Destroy(go);
        return;
    }
    sington = dialog;

    if (engine::GameObject* window = engine::GameObject::Find("FWindow")) {
        go->transform()->SetParent(window->transform(), true);
    } else {
        // Still usable at the top level; the scene is missing its dialog layer.
        engine::Debug::LogError("AddInfo: the scene has no active object named FWindow to hold the dialog");
    }
    go->transform()->set_localScale(engine::Vector3::one());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform()))
        rect->set_anchoredPosition(engine::Vector2::zero());

    if (dialog->info) dialog->info->text = info;
    dialog->messTarget = target;
    dialog->messFunction = yesFunction;
    dialog->noFunction = nofunction;

    SetButtonShown(dialog->ok, isTip);
    SetButtonShown(dialog->yes, !isTip);
    SetButtonShown(dialog->no, !isTip);
}

void InfoWindowsCtrl::Answer(const std::string& method) {
    // The dialog lives until the frame ends; a second press before then must not answer
    // again (a second purchase).
    if (answered_) return;
    answered_ = true;
    // Tips pass "" and expect nothing back; an empty name is never sent.
    if (!method.empty()) {
        if (messTarget) messTarget->SendMessage(method, {}, true);
        else engine::Debug::LogError("InfoWindowsCtrl: the object to answer \"" + method + "\" is gone", gameObject());
    }
    // An answer may already have opened the next question; only this one is closed.
    if (sington.get() == this) sington = nullptr;
    engine::Object::Destroy(gameObject());
}

void InfoWindowsCtrl::OnYes() { Answer(messFunction); }

void InfoWindowsCtrl::OnNo() { Answer(noFunction); }

}  // namespace game
