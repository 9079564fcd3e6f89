/*
 * Gives the game one vocabulary and one set of entry points for reporting what a player was shown,
 * clicked and completed. The string constants supply the shared words, and the item calls form
 * show, show-menu, click and success families that take more detail as arguments are added. The
 * unlock families also take the means of unlocking. CheckLogEvent receives the logging step as a
 * callback, so a plain flag or a component can stand in front of it. Nearly all of it is static
 * and needs no object in the scene.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace game {

// Every analytics event of the game passes through these statics: names are built from
// words, repeated events are counted in the stored settings, names are normalised to what
// the analytics SDK accepts, and events of the first ten seconds after start-up are held back.
// As a component it carries the key word and send switch of one sender.
class AnalyticsEvent : public engine::Behaviour {
public:
    std::string analyticsKeyWord;
    // Starts on, so a newly added component is set to send until this is turned off.
    bool sendAnalyticsEvnet = true;

    // Begins with a letter that is itself in eventStartLetters, so a name carrying this prefix
    // starts with one of them.
    static inline const std::string eventStartHeader = "Event_";
    // Holds the 52 unaccented Latin letters in both cases, without digits, underscore or space.
    static inline const std::string eventStartLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    static inline const std::string _unlock = "Unlock";
    static inline const std::string _upgrade = "Upgrade";
    static inline const std::string _vehicle = "Vehicle";
    static inline const std::string _map = "Map";
    static inline const std::string _paint = "Paint";
    static inline const std::string _wheel = "Wheel";
    static inline const std::string _gameMode = "GameMode";
    static inline const std::string _unlockVehicle = "UnlockVehicle";
    // The text follows _map, not the constant's own name: "Unlock" plus "Map" gives "UnlockMap".
    static inline const std::string _unlockScene = "UnlockMap";
    static inline const std::string _unlockPaint = "UnlockPaint";
    static inline const std::string _unlockWheel = "UnlockWheel";
    static inline const std::string _unlockGameMode = "UnlockGameMode";
    static inline const std::string _upgradeVehicle = "UpgradeVehicle";
    static inline const std::string _freeCoin = "Free Coins";
    static inline const std::string _addOil = "Add Oil";
    static inline const std::string _flyGift = "Fly Gift";
    static inline const std::string _clicked = "Clicked";
    static inline const std::string _success = "Success";
    static inline const std::string _coins = "Coins";
    static inline const std::string _watchAd = "Watch Ad";
    static inline const std::string _gold = "Gold";
    static inline const std::string _by = "By";
    static inline const std::string _byCoins = "ByCoins";
    // Equals _by followed by _watchAd, so the space inside "Watch Ad" is kept. Changing one of the
    // parts means changing this literal too, because the compounds are written out and not
    // derived.
    static inline const std::string _byWatchAd = "ByWatch Ad";
    static inline const std::string _byGold = "ByGold";
    static inline const std::string _show = "Show";
    static inline const std::string _showMenu = "Show Menu";
    static inline const std::string _showButton = "Show Button";
    static inline const std::string _inGamePlay = "InGamePlay";
    static inline const std::string _houseAdBaner = "HouseAdBanner";
    static inline const std::string _houseAdNewsPanel = "HouseAdNewsPanel";
    static inline const std::string _houseAdInterstitial = "HouseAdInterstitial";

    // Real seconds after start-up before events go straight to the SDK.
    static constexpr double kHoldBackSeconds = 10.0;

    static void LogEventHit(const std::string& eventName, const std::string& parameterName, int64_t parameterValue);
    static void LogEventName(const std::string& eventCategory);
    // A braced list of two of the constants, such as {_unlock, _vehicle}, selects this overload,
    // while a single one in braces, {_unlock}, selects the string overload above.
    static void LogEventName(const std::vector<std::string>& words);
    static std::string InfoBuilder(const std::vector<std::string>& words);
    static void LogEventCount(const std::string& eventName);
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    static int AddAndGetCountValue(const std::string& countPrefsKey);
    static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey);
    static void LogToLumetra(const std::string& eventName, const std::string& parameterName, int64_t parameterValue);
    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    // An AnalyticsEvent pointer prefers this overload to the bool one. A pointer to an unrelated
    // type would still compile, but it converts to bool and lands in the overload above as true
    // whenever it is not null.
    static void CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent);

    // This and LogSampleAnalytics are the only functions here that run on an object, so they can
    // read its key word and switch directly.
    void LogAnalyticsEvent(const std::string& eventCategory);
    void LogSampleAnalytics();

    static void LogItemShowEvent(const std::string& itemType);
    static void LogItemShowEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemShowMenuEvent(const std::string& itemType);
    static void LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemClickEvent(const std::string& itemType);
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword);
    // Every argument is a plain string, so swapped arguments compile without complaint; the order
    // runs from item type to keyword to button.
    static void LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType);
    static void LogItemSuccessEvent(const std::string& itemType);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword);
    static void LogItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType);
    static void LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword);
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType);
    // The unlock type stays last and the keyword moves into the middle. With two arguments the
    // second is therefore the unlock type, whereas in LogItemClickEvent the second is the keyword.
    static void LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType);
    static void LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& unlockType);
    // The game-mode calls take no item type, so here the keyword comes first.
    static void LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType);
    static void LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType);
};

}  // namespace game
