#include <gtest/gtest.h>

#include <array>

#include "app/GameHost.h"
#include "platform/core/GameObject.h"
#include "platform/io/Calendar.h"
#include "platform/prefs/Prefs.h"
#include "platform/runtime/Content.h"
#include "platform/runtime/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "services/daily/DailyBonusControl.h"
#include "services/daily/DailyBtn.h"
#include "shell/scenes/ChangeScene.h"
#include "shell/scenes/Loading.h"
#include "tests/support/KillDuringPlay.h"
#include "tests/support/ShippedGame.h"

namespace game {
namespace {

GameHost::Options GarageOn(const engine::testing::TempFolder& folder) {
    GameHost::Options o = test_support::ShippedGame(folder);
    o.startScene = "Garage";
    o.fixedDate = std::array<int, 3>{2026, 3, 14};
    return o;
}

// Opens the shipped garage's daily panel with its gift button, taps Get, and lets `frames`
// frames run before the kill.
bool KillDuringClaim(const GameHost::Options& options, int frames) {
    return test_support::KillDuringPlay(options, [frames](GameHost& host) {
        for (int i = 0; i < 600 && engine::SceneManager::GetActiveScene().name() != "Garage"; ++i) host.Run(1, 1.0 / 60.0);
        host.Run(30, 1.0 / 60.0);
        engine::GameObject* gift = engine::GameObject::Find("Canvas/DailyGift");
        DailyBtn* open = gift ? gift->GetComponent<DailyBtn>() : nullptr;
        if (!open) return 2;
        open->DailyClick();
        host.Run(30, 1.0 / 60.0);
        auto* control = engine::GameObject::FindObjectOfType<DailyBonusControl>();
        if (!control) return 3;
        control->OnClickGetRewards();
        host.Run(frames, 1.0 / 60.0);
        return 0;
    });
}

class DailyBonusFlow : public ::testing::Test {
protected:
    ~DailyBonusFlow() override {
        engine::Content::SetRoot({});
        ChangeScene::lastSceneName.clear();
        Loading::loadName.clear();
    }
};

// The claim's slot plays its tween for half a second; a kill at any frame of it finds the
// slot's coins and the day's flag both saved or neither.
TEST_F(DailyBonusFlow, AGameKilledDuringAClaimKeepsTheCoinsAndTheFlagTogether) {
    int bothSeen = 0, neitherSeen = 0;
    for (int frames : {0, 15, 28, 29, 30, 31, 32, 45}) {
        SCOPED_TRACE(frames);
        engine::testing::TempFolder folder;
        ASSERT_TRUE(KillDuringClaim(GarageOn(folder), frames));
        GameHost reopened(GarageOn(folder));
        // A fresh install holds the table's 2500 coins until something saves the balance.
        const int paid = engine::Prefs::GetInt("UserData_money", 2500) - 2500;
        const bool flag = engine::Prefs::GetInt("HasGotReward", 0) == 1;
        const bool day = engine::Prefs::GetInt("DailyPanelNowDay", 0) == engine::Calendar::DayNumberFromDate(2026, 3, 14);
        EXPECT_EQ(paid, flag ? 100 : 0);  // slot 1 of scripts/make_rewards.py
        EXPECT_EQ(day, flag);
        (flag ? bothSeen : neitherSeen) += 1;
    }
    EXPECT_GT(bothSeen, 0);
    EXPECT_GT(neitherSeen, 0);
}

}  // namespace
}  // namespace game
