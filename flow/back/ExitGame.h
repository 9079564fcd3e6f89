#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "promotion/MoreGameDialogType.h"

namespace game {

// The exit dialog: quit, close, or the maker's other games. Each display and each answer is
// counted for the analytics.
class ExitGame : public engine::Behaviour {
public:
    std::string menuAnalyticsName = "exit page";
    // The more-games answer opens the publisher's page instead of the game list.
    bool moreGamesPublisherPageFlag = false;
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    void Start() override;
    void LogButtonClickEvent(const std::string& buttonType);
    void Yes();
    void No();
    void ShowMoreGame();
    static void QuitGame();
};

}  // namespace game
