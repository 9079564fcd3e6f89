/*
 * Counts the dialog's display and each answer, then quits, or destroys the dialog's object to
 * close it. The count is logged before the action.
 */
#include "flow/back/ExitGame.h"

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "services/MoreGameButton.h"
#include "services/AnalyticsEvent.h"

namespace game {

void ExitGame::Start() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void ExitGame::LogButtonClickEvent(const std::string& buttonType) {
    // With the default name, Yes logs "exit page exit tap times {0}".
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void ExitGame::Yes() {
    LogButtonClickEvent("exit");
    QuitGame();
}

// Static, so SDKDemoScene can quit without a dialog; that path counts no tap.
void ExitGame::QuitGame() {
    engine::Application::Quit();
    engine::Debug::Log("Application.Quit()");
}

void ExitGame::No() {
    LogButtonClickEvent("close");
    engine::Object::Destroy(gameObject());
}

void ExitGame::ShowMoreGame() {
    LogButtonClickEvent("moregames");
    MoreGameButton::OpenMoreGames(moreGamesPublisherPageFlag, dialogType, "");
    engine::Object::Destroy(gameObject());
}

}  // namespace game
