/*
 * Offers a rewarded video until watchTimes of them have been completed, then makes the player wait
 * for waitTime seconds. The wait flag, its end time and the count live in Prefs, so they outlast a
 * restart; Start reads them back, Update counts down and OnRewardAdCompleted writes them. Whenever
 * the state changes, FreshButtonState picks the button to show.
 */
#include "services/WatchAdGetReward.h"

#include <charconv>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/io/Calendar.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Time.h"
#include "services/AnalyticsEvent.h"
#include "services/SDKManager.h"
#include "services/WatchAdGetRewardButtonEffect.h"

namespace game {

namespace {

void AddEffect(const engine::Ref<engine::Button>& button, bool animate) {
    if (!button) return;
    auto* effect = button->gameObject()->AddComponent<WatchAdGetRewardButtonEffect>();
    effect->IsAnimate = animate;
}

void Count(const std::string& analyticsKeyWord, const char* what) {
    if (!analyticsKeyWord.empty()) AnalyticsEvent::LogEventCount(analyticsKeyWord + what);
}

}  // namespace

bool WatchAdGetReward::HubReady() {
    SDKManager* hub = SDKManager::Instance();
    return hub && hub->IsRewardAdReady();
}

void WatchAdGetReward::ToggleButton(engine::Button* button, bool flag) {
    if (!button || button->gameObject()->activeSelf() == flag) return;
    button->gameObject()->SetActive(flag);
}

void WatchAdGetReward::Start() {
    if (autoAddWatchAdButtonEffect) {
        AddEffect(watchAdButton, true);
        AddEffect(waitAdButton, false);
        AddEffect(noAdButton, false);
    }
    if (watchAdButton) watchAdButton->onClick.AddListener(this, [this] { OnWatchVideo(); });
    nowAdState = HubReady();
    // A missing entry reads as 1, so a first run starts without a wait.
    wait = engine::Prefs::GetInt(Key("CanWatch"), 1) != 1;
    if (wait && !ReadLastTime()) wait = false;
    FreshButtonState();
}

bool WatchAdGetReward::ReadLastTime() {
    const std::string stored = engine::Prefs::GetString(Key("LastReTime"), "");
    double value = 0.0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
    // The whole text must be one finite number: "12x" stops early, an empty string fails to parse,
    // and "inf" parses but is refused by isfinite.
    if (ec != std::errc() || end != stored.data() + stored.size() || !std::isfinite(value)) {
        // An unreadable end would keep the player waiting for good.
        engine::Debug::LogError("WatchAdGetReward: unreadable " + Key("LastReTime") + " \"" + stored +
                                    "\"; the wait ends",
                                this);
        // Stored as well as returned, so the next start does not meet the same unreadable wait.
        engine::Prefs::SetInt(Key("CanWatch"), 1);
        return false;
    }
    // A clock set back (or an edited value) must not stretch the wait beyond its length.
    lastTime = std::min(value, engine::Calendar::LocalSeconds() + waitTime);
    return true;
}

void WatchAdGetReward::FreshButtonState() {
    // The three conditions exclude one another and cover every case, so exactly one button is
    // meant to be active; a running wait overrides ad readiness.
    ToggleButton(watchAdButton.get(), nowAdState && !wait);
    ToggleButton(noAdButton.get(), !nowAdState && !wait);
    ToggleButton(waitAdButton.get(), wait);
}

void WatchAdGetReward::Update() {
    nowAdState = HubReady();
    if (wait) {
        const float remaining = std::max(0.0f, static_cast<float>(lastTime - engine::Calendar::LocalSeconds()));
        // With 125.7 seconds left this gives 2 minutes and 5 seconds, shown as "02:05"; fractions
        // are cut off, not rounded.
        const int minutes = static_cast<int>(remaining / 60.0f);
        const int seconds = static_cast<int>(remaining - minutes * 60.0f);
        if (text) text->text = engine::Format("{0:D2}:{1:D2}", minutes, seconds);
        if (remaining <= 0.0f) {
            // Cleared before FreshButtonState below, so the wait button gives way in the same
            // frame.
            wait = false;
            engine::Prefs::SetInt(Key("CanWatch"), 1);
        }
    }
    FreshButtonState();
    if (keepTime > 0.0f) keepTime -= engine::Time::unscaledDeltaTime();
}

void WatchAdGetReward::OnWatchVideo() {
    Count(analyticsKeyWord, " tap times {0}");
    if (SDKManager* hub = SDKManager::Instance()) hub->WatchRewardAd(this);
}

void WatchAdGetReward::OnRewardAdCompleted() {
    Count(analyticsKeyWord, " success times {0}");
    engine::Debug::Log(gameObject()->name() + "OnRewardAdCompleted");
    // A repeat within half a second is logged but neither counted nor paid.
    if (keepTime > 0.0f) return;
    keepTime = 0.5f;
    engine::Prefs::SetString(Key("LastReTime"), engine::ToText(engine::Calendar::LocalSeconds() + waitTime));
    const int times = engine::Prefs::GetInt(Key("CanWatchTimes"), 0) + 1;
    engine::Prefs::SetInt(Key("CanWatchTimes"), times);
    // With watchTimes at 3, the first two videos store counts 1 and 2 and leave the button usable;
    // the third resets the count to 0 and starts the wait.
    if (times >= watchTimes) {
        engine::Prefs::SetInt(Key("CanWatch"), 0);
        engine::Prefs::SetInt(Key("CanWatchTimes"), 0);
        wait = true;
    } else {
        wait = false;
    }
    nowAdState = HubReady();
    // Loads the end time just stored into lastTime, which Update counts down against; without this
    // it would use the previous one.
    if (!ReadLastTime()) wait = false;
    FreshButtonState();
    OnReward.Invoke();
}

}  // namespace game
