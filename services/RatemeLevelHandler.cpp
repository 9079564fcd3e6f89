/*
 * Keeps won level ids in the stored settings as comma-joined lists and decides from them when to
 * ask for a rating. CompleteLevel records an id, and CheckLevelTrigger compares the current list
 * with a saved baseline. Depending on onlyShowDiaglogAfterGameCompleteMenu, a due prompt is shown
 * at once or waits in canShowDialgoNow for the next scene load. Showing a prompt moves the
 * baseline up and raises the stored count. OnRatemeDialogClose runs the caller's callback and
 * clears it, so one callback is not run twice.
 */
#include "services/RatemeLevelHandler.h"

#include <algorithm>
#include <exception>

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Instantiate.h"
#include "platform/runtime/ObjectTemplate.h"
#include "platform/runtime/Resources.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "services/SDKManager.h"
#include "ui/dialogs/MessageBox.h"

namespace game {

engine::Ref<RatemeLevelHandler> RatemeLevelHandler::instance;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

void CloseBox() {
    if (MessageBox::_instance) MessageBox::_instance->CloseMessageBox();
}

bool RatemeDisabled() {
    SDKManager* hub = SDKManager::Instance();
    // With no hub to ask, prompting counts as not disabled.
    return hub && hub->IsRatemeDisabled();
}

}  // namespace

RatemeLevelHandler* RatemeLevelHandler::Instance() { return GetInstance(); }

RatemeLevelHandler* RatemeLevelHandler::GetInstance() {
    if (instance) return instance.get();
    auto* original = engine::Resources::Load<engine::ObjectTemplate>("RatemeLevelHandler");
    engine::GameObject* go = original ? engine::Instantiate(original) : nullptr;
    RatemeLevelHandler* handler = go ? go->GetComponent<RatemeLevelHandler>() : nullptr;
    // Relies on Awake having set instance by the time Instantiate returns. A missing component, or
    // a handler that is not the registered one, is rejected and its object destroyed.
    if (!handler || handler != instance.get()) {
        engine::Debug::LogError("The \"RatemeLevelHandler\" resource holds no rate-me handler");
        if (go) engine::Object::Destroy(go);
        return nullptr;
    }
    go->set_name("RatemeLevelHandler");
    return handler;
}

// Creates nothing, so the result is null until a handler has woken.
RatemeLevelHandler* RatemeLevelHandler::UnSafeInstance() { return instance.get(); }

void RatemeLevelHandler::Awake() {
    // A duplicate leaves before it subscribes to scene loads or resets the stored count, which the
    // first handler is still using.
    if (instance && instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::SceneGraph::Current().DontDestroyOnLoad(gameObject());
    engine::SceneManager::sceneLoaded().AddListener(this, [this](engine::Scene, engine::LoadSceneMode) { OnSceneLoaded(); });
    // Makes the wins stored so far the baseline, so only levels won in this run count towards the
    // interval.
    if (countLevelOnlyCurrentPlay) UpdatePreLevel();
    // Zeroing the stored count makes the limit apply per run; it has to come before
    // CheckLevelTrigger, which reads that count.
    if (countLimitOnlyCurrentPlay) {
        engine::Prefs::SetInt(nowShowRatemeCountPrefsKey, 0);
        engine::Debug::Log("Rest Reteme Count Limit : " +
                           std::to_string(engine::Prefs::GetInt(nowShowRatemeCountPrefsKey, 0)));
    }
    CheckLevelTrigger();
}

void RatemeLevelHandler::OnSceneLoaded() {
    // Marks that a scene was loaded since the last completed level; ShowRatemeDialogWithCheck then
    // shows no prompt until CompleteLevelWithoutDialog clears the mark.
    sceneChangeFlagWhileDelay = true;
    // In this mode CompleteLevel has already run its callback and left the prompt pending, so it
    // is shown here after the load.
    if (!onlyShowDiaglogAfterGameCompleteMenu && canShowDialgoNow) {
        canShowDialgoNow = false;
        ShowRatemeDialog();
    }
}

void RatemeLevelHandler::CheckLevelTrigger() {
    String2List(nowLevelIds, engine::Prefs::GetString(nowLevelPrefsKey, ""));
    String2List(preLevelIds, engine::Prefs::GetString(preLevelPrefsKey, ""));
    const int shown = engine::Prefs::GetInt(nowShowRatemeCountPrefsKey, 0);
    const bool disabled = RatemeDisabled();
    engine::Debug::Log("now Ids (" + List2String(nowLevelIds) + " ) --> Old ids ( " + List2String(preLevelIds) +
                       " ) + current Limit : " + std::to_string(shown) + " --> Limit In :" +
                       std::to_string(showRatemeCountLimit));
    engine::Debug::Log(std::string("Is Diable : ") + BoolText(disabled));
    // Compares the number of ids, not their contents. With interval 3 and a baseline of 2 ids, 5
    // ids pass (5 >= 5) and 4 do not; with limit 2, a shown count of 2 blocks the prompt as well.
    canShowDialgoNow = static_cast<long>(nowLevelIds.size()) >=
                           static_cast<long>(preLevelIds.size()) + showRatemeLevelInterval &&
                       shown < showRatemeCountLimit && !disabled;
}

void RatemeLevelHandler::CompleteLevelWithoutDialog(const std::string& levelId) {
    sceneChangeFlagWhileDelay = false;
    String2List(nowLevelIds, engine::Prefs::GetString(nowLevelPrefsKey, ""));
    // An id already listed changes neither the stored list nor canShowDialgoNow, so replaying a
    // level brings the prompt no closer.
    if (std::find(nowLevelIds.begin(), nowLevelIds.end(), levelId) != nowLevelIds.end()) {
        engine::Debug::Log(" Already have target ID : " + levelId);
        return;
    }
    nowLevelIds.push_back(levelId);
    engine::Prefs::SetString(nowLevelPrefsKey, List2String(nowLevelIds));
    CheckLevelTrigger();
}

void RatemeLevelHandler::CompleteLevel(const std::string& levelId, std::function<void()> callBack) {
    CompleteLevelWithoutDialog(levelId);
    // Stored before the branch below, since either path may run it at once.
    onCloseCallBack = std::move(callBack);
    if (onlyShowDiaglogAfterGameCompleteMenu) ShowRatemeDialogWithCheck();
    else OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialogWithCheck() {
    engine::Debug::Log(std::string("ShowRateMeDialogWithCheck : ") + BoolText(sceneChangeFlagWhileDelay) +
                       " canShowDialgoNow : " + BoolText(canShowDialgoNow) + " --> " +
                       engine::ToText(engine::Time::time()));
    if (!sceneChangeFlagWhileDelay && canShowDialgoNow) ShowRatemeDialog();
    else OnRatemeDialogClose();
}

void RatemeLevelHandler::ShowRatemeDialog() {
    // Runs before the box is looked for, so the baseline and the count move even when no box can
    // be opened.
    OnShowRateMe();
    // A prompt that cannot be shown must still end, or the win screen would wait for good.
    if (!MessageBox::Instance()) {
        engine::Debug::LogError("RatemeLevelHandler: no message box to ask with", this);
        OnRatemeDialogClose();
        return;
    }
    // The answers arrive later, so the button callbacks hold a Ref and skip the handler if it is
    // gone, while the box is still closed.
    engine::Ref<RatemeLevelHandler> self(this);
    const std::string product = engine::Application::productName();
    // The two-step form asks about enjoyment first, and only a "Yes" goes on to the rating panel.
    if (hasTwoLevel) {
        MessageBox::ShowYesNoDialog(
            "Are you enjoying " + product + " ?", "Yes", [product] { MessageBox::ShowRatepanel(product); }, "No",
            [self] {
                if (self) self->OnRatemeDialogClose();
                CloseBox();
            });
        return;
    }
    MessageBox::ShowYesNoDialog(
        "Would you like to rate us?", "Yes",
        [self] {
            if (self) self->OnRatemeDialogClose();
            if (SDKManager* hub = SDKManager::Instance()) hub->ShowGameRatePage();
            CloseBox();
        },
        "No",
        [self] {
            if (self) self->OnRatemeDialogClose();
            CloseBox();
        });
}

void RatemeLevelHandler::OnRatemeDialogClose() {
    engine::Debug::Log("OnRatemeDialogClose : " + engine::ToText(engine::Time::time()));
    if (!onCloseCallBack) return;
    // The callback is moved out and the member emptied before the call, so a callback that calls
    // CompleteLevel again can store a new one without it being wiped afterwards.
    std::function<void()> callBack = std::move(onCloseCallBack);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test above to work next time.
    onCloseCallBack = nullptr;
    // Exceptions derived from std::exception are logged and stop here; other types still reach the
    // caller.
    try {
        callBack();
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Callback Excute Error:") + e.what(), this);
    }
}

void RatemeLevelHandler::OnShowRateMe() {
    // The trigger check comes last because it reads what the two calls before it write. A prompt
    // at 5 ids sets the baseline to 5, so with interval 3 the next one needs 8.
    UpdatePreLevel();
    AddShowRateMe();
    CheckLevelTrigger();
}

void RatemeLevelHandler::UpdatePreLevel() {
    // Copies the stored text rather than nowLevelIds, because Awake calls this before the lists
    // are loaded.
    engine::Prefs::SetString(preLevelPrefsKey, engine::Prefs::GetString(nowLevelPrefsKey, ""));
}

void RatemeLevelHandler::AddShowRateMe() {
    engine::Prefs::SetInt(nowShowRatemeCountPrefsKey, engine::Prefs::GetInt(nowShowRatemeCountPrefsKey, 0) + 1);
}

// Clears only the stored values; the lists in memory and canShowDialgoNow stay until the next
// CheckLevelTrigger.
void RatemeLevelHandler::ResetPlayerPrefs() {
    engine::Prefs::DeleteKey(nowShowRatemeCountPrefsKey);
    engine::Prefs::DeleteKey(preLevelPrefsKey);
    engine::Prefs::DeleteKey(nowLevelPrefsKey);
}

// Ids must not contain a comma: "a,b" stored as one id is read back by String2Array as two.
std::string RatemeLevelHandler::List2String(const std::vector<std::string>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + list[i];
    return text;
}

void RatemeLevelHandler::String2List(std::vector<std::string>& list, const std::string& text) {
    list = String2Array(text);
}

std::vector<std::string> RatemeLevelHandler::String2Array(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text.substr(start, comma - start));
    // Adds the piece after the last comma, or the whole text when there is none, so front() below
    // has an element to read.
    pieces.push_back(text.substr(start));
    // Empty text gives one empty piece, and dropping it makes a fresh install count as 0 ids
    // instead of 1. Only the first piece is tested: "a,,b" keeps its empty middle one.
    if (pieces.front().empty()) pieces.erase(pieces.begin());
    return pieces;
}

}  // namespace game
