/*
 * Enters the back button, exit dialog and back-key components in the type registry, tying string
 * names to their fields and methods. The static helpers, such as OnBackAction and QuitGame, are
 * not entered and are reached from C++ only.
 */
#include "flow/back/BackTypes.h"

#include "platform/core/TypeRegistry.h"
#include "flow/back/CheckExitGame.h"
#include "flow/back/ExitGame.h"
#include "flow/back/MainBackButton.h"

namespace game {

void RegisterShellBackTypes(engine::TypeRegistry& registry) {
    using B = MainBackButton;
    // Start sets lastClickTime to -1, so a value loaded into that field does not last.
    registry.Type<B>("MainBackButton")
        .Base<engine::Behaviour>()
        .Field("backButton", &B::backButton)
        .Field("backSceneName", &B::backSceneName)
        .Field("clickMinInterval", &B::clickMinInterval)
        .Field("lastClickTime", &B::lastClickTime)
        .Field("checkifNeedItem", &B::checkifNeedItem)
        .Field("conflitItems", &B::conflitItems)
        .Method("OnBackClick", &B::OnBackClick)
        .Method("Reset", &B::Reset);

    using E = ExitGame;
    registry.Type<E>("ExitGame")
        .Base<engine::Behaviour>()
        .Field("menuAnalyticsName", &E::menuAnalyticsName)
        .Field("moreGamesPublisherPageFlag", &E::moreGamesPublisherPageFlag)
        .Field("dialogType", &E::dialogType)
        .Method("Yes", &E::Yes)
        .Method("No", &E::No)
        .Method("ShowMoreGame", &E::ShowMoreGame)
        .Method("LogButtonClickEvent", &E::LogButtonClickEvent);

    using C = CheckExitGame;
    // It lists no methods, as Update does the work; a filled exitGameInstance keeps the key from
    // opening a dialog.
    registry.Type<C>("CheckExitGame")
        .Base<engine::Behaviour>()
        .Field("showAdaBeforeDialog", &C::showAdaBeforeDialog)
        .Field("exitGamePrefab", &C::exitGamePrefab)
        .Field("exitGameInstance", &C::exitGameInstance);
}

}  // namespace game
