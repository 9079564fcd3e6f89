/*
 * Runs the daily bonus trial scene in a complete game host over a temporary save folder and taps
 * its buttons by name. Each tap is followed by at least one frame before the stored day and slot
 * are read back through Prefs. The steps share those stored values, so their order matters: the
 * two day shifts come first, then the canvas opens, then the reward is claimed.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/DevHost.h"
#include "app/GameHost.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/io/Calendar.h"
#include "platform/io/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/ui/UiTestInput.h"
#include "services/daily/DailyBonusControl.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

// The trial scene's buttons open the bonus canvas and move the stored claim day back a day per
// press; a canvas opened after two presses meets a new day and starts again at the first slot.
TEST(DailyBonusTrialScene, OpensTheCanvasAndMovesTheClaimDayBack) {
    engine::testing::TempFolder data;
    engine::LogCapture log;
    GameHost::Options options = test_support::ShippedGame(data);
    options.startScene = "DailyBonus";
    // Pinning the date keeps the day number from changing under the test, for instance when a run
    // crosses midnight.
    options.fixedDate = std::array<int, 3>{2026, 5, 20};
    AddDevelopmentContent(options);
    GameHost host(options);
    ASSERT_TRUE(host.ok());
    host.Run(3, 1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "DailyBonus");
    const int today = engine::Calendar::LocalDayNumber();

    ASSERT_TRUE(engine::UiTestInput::TapNamed("Canvas/OneDayLater"));
    host.Run(1, 1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::GetInt("NowDay"), today);
    ASSERT_TRUE(engine::UiTestInput::TapNamed("Canvas/OneDayLater"));
    host.Run(1, 1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::GetInt("NowDay"), today - 1);
    // The -1 default tells a missing key from a stored 0, so this passes only if 0 was written.
    EXPECT_EQ(engine::Prefs::GetInt("HasGotReward", -1), 0);
    EXPECT_TRUE(log.Contains("OneDayLater"));

    engine::Prefs::SetInt("DayNumber", 3);
    ASSERT_TRUE(engine::UiTestInput::TapNamed("Canvas/Open"));
    host.Run(3, 1.0 / 60.0);
    auto* control = engine::GameObject::FindObjectOfType<DailyBonusControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->dayList.size(), 7u);
    EXPECT_EQ(engine::Prefs::GetInt("DayNumber"), 4) << "yesterday's claim moves one slot on";
    // Both reads fall back to 2500, so the difference holds even before the key is stored: 2500
    // then becomes 2800.
    const int coins = engine::Prefs::GetInt("UserData_money", 2500);
    control->OnClickGetRewards();
    host.Run(60, 1.0 / 60.0);
    EXPECT_EQ(engine::Prefs::GetInt("UserData_money", 2500), coins + 300);
}

}  // namespace
}  // namespace game
