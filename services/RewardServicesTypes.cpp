#include "services/RewardServicesTypes.h"

#include "platform/core/TypeRegistry.h"
#include "services/RatemeButton.h"
#include "services/RatemeLevelHandler.h"
#include "services/StarButton.h"
#include "services/StarHandler.h"

namespace game {

void RegisterRewardServicesTypes(engine::TypeRegistry& reg) {
    reg.Type<RatemeLevelHandler>("RatemeLevelHandler")
        .Base<engine::Behaviour>()
        .Field("showRatemeLevelInterval", &RatemeLevelHandler::showRatemeLevelInterval)
        .Field("showRatemeCountLimit", &RatemeLevelHandler::showRatemeCountLimit)
        .Field("countLimitOnlyCurrentPlay", &RatemeLevelHandler::countLimitOnlyCurrentPlay)
        .Field("countLevelOnlyCurrentPlay", &RatemeLevelHandler::countLevelOnlyCurrentPlay)
        .Field("hasTwoLevel", &RatemeLevelHandler::hasTwoLevel)
        .Field("onlyShowDiaglogAfterGameCompleteMenu", &RatemeLevelHandler::onlyShowDiaglogAfterGameCompleteMenu)
        .Field("nowLevelIds", &RatemeLevelHandler::nowLevelIds)
        .Field("preLevelIds", &RatemeLevelHandler::preLevelIds)
        .Field("canShowDialgoNow", &RatemeLevelHandler::canShowDialgoNow)
        .Field("sceneChangeFlagWhileDelay", &RatemeLevelHandler::sceneChangeFlagWhileDelay)
        .Method("CompleteLevelWithoutDialog", &RatemeLevelHandler::CompleteLevelWithoutDialog)
        .Method("ShowRatemeDialogWithCheck", &RatemeLevelHandler::ShowRatemeDialogWithCheck)
        .Method("ShowRatemeDialog", &RatemeLevelHandler::ShowRatemeDialog)
        .Method("OnRatemeDialogClose", &RatemeLevelHandler::OnRatemeDialogClose)
        .Method("CheckLevelTrigger", &RatemeLevelHandler::CheckLevelTrigger)
        .Method("UpdatePreLevel", &RatemeLevelHandler::UpdatePreLevel)
        .Method("AddShowRateMe", &RatemeLevelHandler::AddShowRateMe)
        .Method("OnShowRateMe", &RatemeLevelHandler::OnShowRateMe)
        .Method("ResetPlayerPrefs", &RatemeLevelHandler::ResetPlayerPrefs);

    reg.Type<StarHandler>("StarHandler")
        .Base<engine::Behaviour>()
        .Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
        .Field("StarRoot", &StarHandler::StarRoot)
        .Field("SelectedSprite", &StarHandler::SelectedSprite)
        .Field("UnselectedSprite", &StarHandler::UnselectedSprite)
        .Method("StarClicked", &StarHandler::StarClicked)
        .Method("NeverClicked", &StarHandler::NeverClicked)
        .Method("MaybeClicked", &StarHandler::MaybeClicked)
        .Method("HoverStar", &StarHandler::HoverStar)
        .Method("HoverExitStar", &StarHandler::HoverExitStar)
        .Method("LogButtonClickEvent", &StarHandler::LogButtonClickEvent);

    reg.Type<StarButton>("StarButton")
        .Base<engine::Behaviour>()
        .Field("ID", &StarButton::ID)
        .Field("Handler", &StarButton::Handler);

    reg.Type<RatemeButton>("RatemeButton").Base<engine::Behaviour>();
}

}  // namespace game
