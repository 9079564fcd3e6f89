/*
 * Keeps the rating flag in the preferences, so it outlasts a run, and opens the store page of this
 * game. The accessors and ShowGameRatePage share one key, `ratemePrefsKey`.
 */
#include "promotion/AppInfos.h"

#include "platform/app/Application.h"
#include "platform/core/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/SceneManager.h"
#include "promotion/PromotPlatForm.h"

namespace game {

bool AppInfos::IsRatemeDisabled() const { return engine::Prefs::GetInt(ratemePrefsKey, 0) == 1; }

void AppInfos::set_IsRatemeDisabled(bool value) { engine::Prefs::SetInt(ratemePrefsKey, value ? 1 : 0); }

void AppInfos::ResetRateme() { engine::Prefs::SetInt(ratemePrefsKey, 0); }

void AppInfos::ShowGameRatePage() {
    // Opening the page counts as having rated: requests stop from here on, whatever the player
    // does there.
    engine::Prefs::SetInt(ratemePrefsKey, 1);
    PromotSystem::PromotPlatForm::OpenMarketPage(GetGameMarketUrl());
}

std::string AppInfos::GetGameMarketUrl() {
    // A configured address wins; only when it is empty is one built from the running app's
    // identifier, which also overwrites `AndroidBundleID`.
    std::string url = appMarkDetailUrl;
    if (url.empty()) {
        AndroidBundleID = GetBundleIdentifier();
        url = "market://details?id=" + AndroidBundleID;
    }
    engine::Debug::Log("app Page:" + url);
    return url;
}

std::string AppInfos::GetBundleIdentifier() { return engine::Application::identifier(); }

std::string AppInfos::GetCurrentSceneName() { return engine::SceneManager::GetActiveScene().name(); }

}  // namespace game
