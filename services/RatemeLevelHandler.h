#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace game {

// Decides after a won level whether to ask the player to rate the game: when enough new
// distinct levels were won since the last prompt, not too often in one run, and never once
// the player declined for good. One handler lives for the whole run, made on first use from
// the resource of its own name; a second one destroys itself.
class RatemeLevelHandler : public engine::Behaviour {
public:
    static inline const std::string nowLevelPrefsKey = "Rateme_nowLevel";
    static inline const std::string preLevelPrefsKey = "Rateme_preLevel";
    static inline const std::string nowShowRatemeCountPrefsKey = "Rateme_nowShowRateme";

    static engine::Ref<RatemeLevelHandler> instance;

    int showRatemeLevelInterval = 3;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    bool countLevelOnlyCurrentPlay = false;
    bool hasTwoLevel = true;
    bool onlyShowDiaglogAfterGameCompleteMenu = true;
    std::vector<std::string> nowLevelIds;
    std::vector<std::string> preLevelIds;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    // The handler, made from the "RatemeLevelHandler" resource when there is none; nothing
    // (and an error line) when the resource is missing.
    static RatemeLevelHandler* Instance();
    static RatemeLevelHandler* GetInstance();
    static RatemeLevelHandler* UnSafeInstance();

    // Records a won level and runs the prompt; `callBack` runs when the prompt is over, at
    // once when there is none.
    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    void ShowRatemeDialogWithCheck();
    void ShowRatemeDialog();
    void OnRatemeDialogClose();
    void CheckLevelTrigger();
    void UpdatePreLevel();
    void AddShowRateMe();
    void OnShowRateMe();
    void ResetPlayerPrefs();

    static std::string List2String(const std::vector<std::string>& list);
    static void String2List(std::vector<std::string>& list, const std::string& text);
    static std::vector<std::string> String2Array(const std::string& text);

    void Awake() override;

private:
    void OnSceneLoaded();
};

}  // namespace game
