/*
 * Turns the game's analytics calls into event names and hands them to the analytics SDK. The
 * helpers for items and unlocks put their words in a list, which InfoBuilder joins with spaces;
 * LogEventHit then cleans the name and either sends it through LogToLumetra or schedules that for
 * later. Counted events first raise a number kept in Prefs and work it into the name. Sending
 * needs the LumetraSington object to exist at that moment, otherwise the event is dropped with an
 * error in the log.
 */
#include "services/AnalyticsEvent.h"

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Engine.h"
#include "platform/sdk/AnalyticsNames.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/tween/Tweens.h"
#include "services/LumetraSington.h"

namespace game {
namespace {

// LogEventHit works out its delay from this value, and the delayed call runs on real time as well,
// so the two agree.
double RealNow() { return engine::Engine::Current().time().realtime; }

// Cuts blanks at both ends and keeps those inside: "  shop open\n" becomes "shop open". Text made
// of blanks alone gives an empty string.
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

// Trimming comes before the replacement, so outer spaces vanish instead of turning into
// underscores: " shop open " becomes "shop_open". Only the space character is replaced; a tab
// inside the name stays.
void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName, int64_t parameterValue) {
    std::string name = Trim(eventName);
    for (char& c : name)
        if (c == ' ') c = '_';
    const double now = RealNow();
    if (name.empty()) {
        engine::Debug::LogError("Error Empty Event Name. " + engine::ToText(now));
        return;
    }
    // Reading front() relies on the empty name having returned above. A name with another first
    // character is still sent, with the header put before it. The header is added after the
    // replacement step, so a space in it would remain.
    if (eventStartLetters.find(name.front()) == std::string::npos) {
        engine::Debug::LogError("Event Name Start with letter, change from " + name + " to " + eventStartHeader + name +
                                " --> " + engine::ToText(now));
        name = eventStartHeader + name;
    }
    if (now >= kHoldBackSeconds) {
        LogToLumetra(name, parameterName, parameterValue);
        return;
    }
    // The SDK is not ready for events this early; each one goes out on its own about a
    // second after the hold-back ends, on real time so a frozen game does not keep it.
    LumetraSington* backEnd = LumetraSington::Sington();
    // A call made 3 seconds before the hold-back ends waits 4 seconds.
    const double delay = (kHoldBackSeconds - now) + 1.0;
    engine::Debug::LogError(" delay " + engine::ToText(delay) + "s action bacause too early whill cause crash" +
                            engine::ToText(now));
    // The captures are copies because the caller's strings may be gone when this runs. The name is
    // already cleaned, so the call goes straight to LogToLumetra, which looks for the
    // LumetraSington object again at that time.
    engine::Tweens::DelayedCall(static_cast<float>(delay), [name, parameterName, parameterValue] {
        LogToLumetra(name, parameterName, parameterValue);
    }).SetUpdate(engine::UpdateType::Real).SetLink(backEnd ? backEnd->gameObject() : nullptr);
}

// The empty parameter name makes LogToLumetra choose the SDK call without a parameter, so the 0 is
// never sent.
void AnalyticsEvent::LogEventName(const std::string& eventCategory) { LogEventHit(eventCategory, "", 0); }

void AnalyticsEvent::LogEventName(const std::vector<std::string>& words) { LogEventHit(InfoBuilder(words), "", 0); }

// Empty words are skipped, so {"Shop", "", "Show"} gives "Shop Show". The space depends on the
// position in the list and not on a later word being present: {"Shop", ""} gives "Shop " with a
// trailing space, which LogEventHit trims.
std::string AnalyticsEvent::InfoBuilder(const std::vector<std::string>& words) {
    std::string joined;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        joined += words[i];
        if (i + 1 < words.size()) joined += ' ';
    }
    return joined;
}

// Works the running count into the name. On the third call "Level {0} done" becomes "Level 3
// done", and "Play" without a placeholder becomes "Play 3"; LogEventHit later turns the spaces
// into underscores.
void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    // The counter is stored under the text as passed in, placeholder included, so changing that
    // text starts a new count. It rises even if the event is dropped later.
    const int count = AddAndGetCountValue(eventName);
    std::string text = eventName;
    const std::string countText = std::to_string(count);
    if (text.find("{0}") == std::string::npos) {
        text += " " + countText;
    } else {
        // Only the placeholder is replaced: scene texts may hold other braces.
        for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + countText.size()))
            text.replace(at, 3, countText);
    }
    LogEventName(text);
}

// Each pair has its own counter: "gift" and "open" count under "gift_open", and the first call
// logs "gift_open 1".
void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (itemKey.empty()) return;
    LogEventCount(itemKey + "_" + eventType);
}

// A key not stored yet reads as 0, so the first call returns 1. The key goes to Prefs without a
// prefix, so it must differ from keys used there for other values.
int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    const int value = engine::Prefs::GetInt(countPrefsKey, 0) + 1;
    engine::Prefs::SetInt(countPrefsKey, value);
    return value;
}

// The space becomes an underscore once the result is logged: "Main Menu" and "Play" end up as
// "Main_Menu_Play".
std::string AnalyticsEvent::GetFullAnalyticsKeyName(const std::string& menuAnalyticsName, const std::string& itemAnalyticsKey) {
    return menuAnalyticsName + " " + itemAnalyticsKey;
}

// Reached both directly and from the delayed call, so the object is looked up at the time of
// sending and not when the event was requested.
void AnalyticsEvent::LogToLumetra(const std::string& eventName, const std::string& parameterName, int64_t parameterValue) {
    if (!LumetraSington::Sington()) {
        engine::Debug::LogError("Null LumetraSington");
        return;
    }
    auto& sdk = engine::AnalyticsSdk::Current();
    if (parameterName.empty()) sdk.LogEvent(eventName);
    else sdk.LogEvent(eventName, parameterName, parameterValue);
}

// The function is tested too, since calling an empty std::function throws.
void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& analyticsEvent) {
    if (send && analyticsEvent) analyticsEvent();
}

// IsAlive must stay first: when it fails, the short circuit keeps the item's flag from being read.
void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
    if (engine::IsAlive(item) && item->sendAnalyticsEvnet && analyticsEvent) analyticsEvent();
}

// Follows this object's own switch; LogEventName called directly does not look at it.
void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

// Writes the SDK's names to the log and sends no event. The three calls must return the same type,
// or the braced list does not compile.
void AnalyticsEvent::LogSampleAnalytics() {
    for (auto list : {engine::AnalyticsNames::Parameters(), engine::AnalyticsNames::Events(),
                      engine::AnalyticsNames::UserProperties()})
        for (const engine::AnalyticsName& n : list)
            engine::Debug::LogError(std::string(n.constant) + "\xEF\xBC\x9A" + std::string(n.value));
}

// The braces select the word-list overload of LogEventName. In this family the action word comes
// last, and an empty keyword drops out, giving the same name as the form without one.
void AnalyticsEvent::LogItemShowEvent(const std::string& itemType) { LogEventName({itemType, _show}); }
void AnalyticsEvent::LogItemShowEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({itemType, keyword, _show});
}
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& itemType) { LogEventName({itemType, _showMenu}); }
void AnalyticsEvent::LogItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({itemType, keyword, _showMenu});
}
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType) { LogEventName({itemType, _clicked}); }
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({itemType, keyword, _clicked});
}
// Words run from general to specific, item, keyword, button, so names for one item share a
// beginning.
void AnalyticsEvent::LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType) {
    LogEventName({itemType, keyword, buttonType, _clicked});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType) { LogEventName({itemType, _success}); }
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({itemType, keyword, _success});
}
void AnalyticsEvent::LogItemSuccessEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType) {
    LogEventName({itemType, keyword, buttonType, _success});
}
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& itemType) { LogEventName({_unlock, itemType, _showMenu}); }
void AnalyticsEvent::LogUnlockItemShowMenuEvent(const std::string& itemType, const std::string& keyword) {
    LogEventName({_unlock, itemType, keyword, _showMenu});
}
// The second argument is the unlock type here, while in the two-argument show-menu form it is the
// keyword. Both are plain strings, so the compiler does not catch a mix-up.
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& unlockType) {
    LogEventName({_unlock, itemType, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemClickEvent(const std::string& itemType, const std::string& keyword,
                                             const std::string& unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _clicked});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& unlockType) {
    LogEventName({_unlock, itemType, unlockType, _success});
}
void AnalyticsEvent::LogUnlockItemSuccessEvent(const std::string& itemType, const std::string& keyword,
                                               const std::string& unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _success});
}
void AnalyticsEvent::LogUnlockGameModeShowMenu(const std::string& keyword, const std::string& unlockType) {
    LogEventName({_gameMode + keyword, unlockType, _showMenu});
}
// Gives the same name as LogUnlockItemClickEvent called with _gameMode as the item type.
void AnalyticsEvent::LogUnlockGameModeClick(const std::string& keyword, const std::string& unlockType) {
    LogEventName({_unlock, _gameMode, keyword, unlockType, _clicked});
}
// Matches LogUnlockItemSuccessEvent with _gameMode as the item type, so a change to the word order
// there must be repeated here.
void AnalyticsEvent::LogUnlockGameModeSuccess(const std::string& keyword, const std::string& unlockType) {
    LogEventName({_unlock, _gameMode, keyword, unlockType, _success});
}

}  // namespace game
