/*
 * Tests the daily bonus: which slot is today's, what the slots and buttons show, when a claim
 * pays, how the row scrolls and how the shipped panel opens and closes. The state lives in Prefs
 * as a day number, a slot index and one flag each for the normal and the extra reward. Tests write
 * these values before MakeControl, because the control reads them when it starts on the next
 * frame. Payments are counted per slot by listeners on the reward events, and the date is fixed
 * through the engine clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/io/Calendar.h"
#include "platform/io/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "services/daily/CoinItem.h"
#include "services/daily/DailyBonusControl.h"
#include "services/daily/DailyBtn.h"
#include "services/daily/DailyPanel.h"
#include "services/daily/DayLayoutMove.h"
#include "shell/data/Main.h"
#include "ui/WidgetManager.h"
#include "tests/services/AdsWorld.h"

namespace game::ads_test {
namespace {

using engine::Prefs;

// A slot that writes down what the control asks of it.
struct RecordingDay : OneDayItem {
    // Kept in call order and compared as a whole, so a swapped or repeated call fails as well.
    std::vector<std::string> calls;
    void SetWatchAds() override { calls.push_back("watch"); }
    void SetToHasGet() override { calls.push_back("got"); }
    void SetTodayChoosed() override { calls.push_back("today"); }
};

// Fixes the date before each test and gives the clock back to the system afterwards; the clock is
// static, so a fixed date would otherwise carry over into later tests.
class DailyBonus : public AdsWorld {
protected:
    DailyBonus() { SetDate(2026, 6, 10); }
    ~DailyBonus() override { engine::Clock::UseSystem(); }

    // The date stands still at noon however far the world is advanced, so a day changes only when
    // a test calls this again.
    static void SetDate(int y, int m, int d) { engine::Clock::SetFixed(engine::DateTime(y, m, d, 12, 0, 0)); }
    static int Today() { return engine::Calendar::LocalDayNumber(); }

    // A control with `count` slots, each counting its normal and extra payments, a get button
    // and the extra-reward button; started on the next frame.
    DailyBonusControl* MakeControl(int count, DailyBonusControl::loopType loop = DailyBonusControl::loopType::restart,
                                   bool coinSlots = false) {
        engine::GameObject* go = world.Create("Daily");
        // The canvas and event system are made once per test and shared by the controls that
        // follow, as several tests build one control after another.
        if (!canvas) {
            canvas = world.Create("Canvas");
            engine::RectTransform::Ensure(canvas);
            canvas->AddComponent<engine::Canvas>();
            world.Create("EventSystem")->AddComponent<engine::EventSystem>();
        }
        engine::RectTransform::Ensure(go)->SetParent(canvas->transform(), false);
        // Inactive until slots and buttons are attached, because the control must find its
        // complete list when it starts.
        go->SetActive(false);
        auto* control = go->AddComponent<DailyBonusControl>();
        control->dayLoop = loop;
        // Counts start again with each control. The listeners write here by slot index, so a test
        // should destroy the old control before making one with fewer slots.
        paidNormal.assign(count, 0);
        paidExtra.assign(count, 0);
        for (int k = 0; k < count; ++k) {
            engine::GameObject* slot = world.Create("Day" + std::to_string(k));
            engine::RectTransform::Ensure(slot)->SetParent(go->transform(), false);
            OneDayItem* day = nullptr;
            // Coin slots pay when their half-second tween ends, which leaves a gap for double
            // taps; recording slots pay within the claim call itself. One tween serves both the
            // normal and the extra reward.
            if (coinSlots) {
                auto* coin = slot->AddComponent<CoinItem>();
                coin->dayText = slot->AddComponent<engine::Text>();
                auto* tween = slot->AddComponent<Tessaly::Widget::UITween>();
                tween->tweenType = Tessaly::Widget::UITween::UITweenType::uiScale;
                tween->showTime = 0.5f;
                coin->nomalRewardAnim = tween;
                coin->ADsRewardAnim = tween;
                day = coin;
            } else {
                day = slot->AddComponent<RecordingDay>();
            }
            // k is captured by value, so each slot keeps its own index after the loop has moved
            // on.
            day->todayReward.AddListener([this, k] { ++paidNormal[k]; });
            day->watchADsReward.AddListener([this, k] { ++paidExtra[k]; });
            control->dayList.emplace_back(day);
        }
        engine::GameObject* get = world.Create("Get");
        auto* getRect = engine::RectTransform::Ensure(get);
        getRect->SetParent(go->transform(), false);
        // Size, position and image give the button an area that world.Tap can hit, away from the
        // slots in the middle.
        getRect->set_sizeDelta({160, 60});
        getRect->set_anchoredPosition({0, -200});
        get->AddComponent<engine::Image>();
        control->getRewardButton = get->AddComponent<engine::Button>();
        engine::GameObject* extra = world.Create("Extra");
        engine::RectTransform::Ensure(extra)->SetParent(go->transform(), false);
        control->watchAdToGetMoreReward = extra->AddComponent<RewardWatchAdButtonItem>();
        go->SetActive(true);
        // One frame runs the control's start, with its new-day check and first display, before the
        // caller looks at anything.
        world.Step(1);
        return control;
    }
    // Buttons are hidden by shrinking them and not by deactivating them, so visibility is read
    // from the scale.
    static bool Shown(engine::Component* button) { return button->transform()->localScale().x > 0.5f; }
    // The cast is unchecked and holds only for controls made without coin slots.
    static RecordingDay* Day(DailyBonusControl* c, int k) { return static_cast<RecordingDay*>(c->dayList[k].get()); }

    engine::GameObject* canvas = nullptr;
    std::vector<int> paidNormal;
    std::vector<int> paidExtra;
};

TEST_F(DailyBonus, NewDayCheckMovesOnForConsecutiveDaysAndStartsAgainOtherwise) {
    using L = DailyBonusControl::loopType;
    // lastDaysAgo is counted back from today, so 1 means claimed yesterday; slot is the index
    // expected in Prefs after the start.
    struct Case {
        const char* name;
        int lastDaysAgo;  // < 0: never claimed
        int storedSlot;   // -2: absent
        L loop;
        int slot;
    };
    // With five slots, a claim yesterday on slot 2 leads to 3. After slot 4 the next would be 5,
    // past the end, so restart gives 0 and continueLastDay stays on 4. A gap of more than one day
    // gives 0 in either mode, and so does a stored 9.
    const std::vector<Case> cases = {
        {"first check ever", -1, -2, L::restart, 0},
        {"claimed yesterday", 1, 2, L::restart, 3},
        {"a day missed", 2, 2, L::restart, 0},
        {"a year away", 365, 2, L::restart, 0},
        {"after the last slot, restart", 1, 4, L::restart, 0},
        {"after the last slot, continue", 1, 4, L::continueLastDay, 4},
        {"continue, but a day missed", 2, 4, L::continueLastDay, 0},
        {"stored slot outside the list", 1, 9, L::restart, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case stored, so that a key meant to be absent really is.
        Prefs::DeleteAll();
        if (c.lastDaysAgo >= 0) Prefs::SetInt("NowDay", Today() - c.lastDaysAgo);
        if (c.storedSlot != -2) Prefs::SetInt("DayNumber", c.storedSlot);
        // Both flags start as claimed, so reading 0 afterwards proves that the new-day check reset
        // them.
        Prefs::SetInt("HasGotReward", 1);
        Prefs::SetInt("HasGotADsReward", 1);
        DailyBonusControl* control = MakeControl(5, c.loop);
        EXPECT_EQ(Prefs::GetInt("DayNumber", -1), c.slot);
        EXPECT_EQ(Prefs::GetInt("HasGotReward"), 0);
        EXPECT_EQ(Prefs::GetInt("HasGotADsReward"), 0);
        engine::Object::DestroyImmediate(control->gameObject());
    }
}

TEST_F(DailyBonus, TheTurnOfTheYearIsAConsecutiveDayAndASecondStartKeepsTheDaysSlot) {
    SetDate(2026, 12, 31);
    Prefs::SetInt("DayNumber", 1);
    // Stored while the clock still says 31 December. The next day must be exactly one higher, so
    // the day number has to run on across the year and not start again in January.
    Prefs::SetInt("NowDay", Today());
    SetDate(2027, 1, 1);
    DailyBonusControl* first = MakeControl(5);
    EXPECT_EQ(Prefs::GetInt("DayNumber"), 2);
    engine::Object::DestroyImmediate(first->gameObject());
    DailyBonusControl* second = MakeControl(5);  // the panel opened again before the claim
    EXPECT_EQ(Prefs::GetInt("DayNumber"), 2);
    // Pays slot 2, the same slot that both starts chose, and records the claim that lets the
    // following day move on to slot 3.
    second->OnClickGetRewards();
    EXPECT_EQ(paidNormal, (std::vector<int>{0, 0, 1, 0, 0}));
    SetDate(2027, 1, 2);
    engine::Object::DestroyImmediate(second->gameObject());
    MakeControl(5);
    EXPECT_EQ(Prefs::GetInt("DayNumber"), 3);
}

TEST_F(DailyBonus, DisplayFollowsTheTwoFlags) {
    struct Case {
        bool normal, extra;
        std::vector<std::vector<std::string>> calls;  // per slot, for today = slot 1
        bool getShown, extraShown;
    };
    // Slots before today are shown as got and later ones are left alone. Today's slot is marked as
    // today and also asked to offer the video once only the normal reward is taken; with both
    // taken it is marked got first. Each button goes with its own flag: a claimed normal reward
    // hides the get button, a claimed extra hides the video button.
    const std::vector<Case> cases = {
        {false, false, {{"got"}, {"today"}, {}}, true, true},
        {true, false, {{"got"}, {"today", "watch"}, {}}, false, true},
        {false, true, {{"got"}, {"today"}, {}}, true, false},
        {true, true, {{"got"}, {"got", "today"}, {}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.normal) + std::to_string(c.extra));
        // With today's date stored, the new-day check leaves the slot and both flags as they are
        // set here.
        Prefs::SetInt("NowDay", Today());
        Prefs::SetInt("DayNumber", 1);
        Prefs::SetInt("HasGotReward", c.normal);
        Prefs::SetInt("HasGotADsReward", c.extra);
        DailyBonusControl* control = MakeControl(3);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Day(control, k)->calls, c.calls[k]) << "slot " << k;
        EXPECT_EQ(Shown(control->getRewardButton.get()), c.getShown);
        EXPECT_EQ(Shown(control->watchAdToGetMoreReward.get()), c.extraShown);
        engine::Object::DestroyImmediate(control->gameObject());
    }
}

TEST_F(DailyBonus, DoubleTapsDuringTheSlotsTweenPayOnceAndTheFlagComesWithTheCoins) {
    DailyBonusControl* control = MakeControl(5, DailyBonusControl::loopType::restart, true);
    // The first tap starts the slot's tween and no coins are paid yet.
    ASSERT_TRUE(world.Tap(control->getRewardButton->gameObject()));
    world.Step(2);
    // A second tap and then a direct delayed claim both arrive while the first is still under way;
    // neither may start another payment.
    ASSERT_TRUE(world.Tap(control->getRewardButton->gameObject()));
    control->OnClickGetRewards_Delay(0.1f);
    // Still inside the half-second tween, so neither the payment nor the flag may have happened.
    // Writing the flag early would lose the reward if the panel closed now.
    world.Advance(0.3);
    EXPECT_EQ(paidNormal[0], 0);
    EXPECT_EQ(Prefs::GetInt("HasGotReward"), 0) << "the flag waits for the coins";
    world.Advance(0.5);
    // By now the tween has ended and the coins are paid, so this tap tests the stored flag and no
    // longer the running claim.
    ASSERT_TRUE(world.Tap(control->getRewardButton->gameObject()));
    world.Advance(1.0);
    EXPECT_EQ(paidNormal, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(Prefs::GetInt("HasGotReward"), 1);
    EXPECT_EQ(Prefs::GetInt("NowDay"), Today());
    EXPECT_EQ(control->dayList[0]->GetComponent<engine::Text>()->text, "Today");
    EXPECT_FALSE(Shown(control->getRewardButton.get()));
    EXPECT_TRUE(Shown(control->watchAdToGetMoreReward.get()));
}

TEST_F(DailyBonus, AVideoBeforeTheNormalClaimPaysTheExtraOnce) {
    DailyBonusControl* control = MakeControl(5);
    RewardWatchAdButtonItem* extra = control->watchAdToGetMoreReward.get();
    // Gives the simulated ad network time to load a video; without one the click below would have
    // nothing to play.
    world.Step(2);
    ASSERT_TRUE(extra->adStateFlag) << "a video is ready";
    extra->OnClickWatchVideo();
    world.Advance(0.5);  // the hub reports the paid-out video to the button
    extra->OnRewardAdCompleted();  // a second report
    world.Step(1);
    EXPECT_EQ(paidExtra, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(paidNormal, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_FALSE(Shown(extra));
    EXPECT_TRUE(Shown(control->getRewardButton.get()));
    // The extra reward does not use up the normal one: slot 0 still pays its own reward after the
    // video.
    control->OnClickGetRewards();
    EXPECT_EQ(paidNormal, (std::vector<int>{1, 0, 0, 0, 0}));
}

TEST_F(DailyBonus, AStoredSlotOutsideTheListPaysNothing) {
    DailyBonusControl* control = MakeControl(3);
    // Changed after the start on purpose, since the start itself would have put an outside slot
    // back to 0. Both ways of paying must then check the index against the list for themselves.
    Prefs::SetInt("DayNumber", 7);
    control->OnClickGetRewards();
    control->FinishWatchAd();
    EXPECT_EQ(paidNormal, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Prefs::GetInt("HasGotReward"), 0);
    EXPECT_TRUE(world.log().Contains("day slot 7 is not in the list of 3"));
}

TEST_F(DailyBonus, RowScrollsTodaysSlotIntoViewPastTheFirstSlots) {
    // stored is the slot index in Prefs, count the number of slots in the row, and target the x
    // the row should come to rest at.
    struct Case {
        int stored;  // -2: absent
        int count;
        float target;
    };
    // Slots at x = 50 + 100 k, left inset 10, offset 5, the row at 0, five in view.
    const std::vector<Case> cases = {
        {-2, 7, 5 - (250 - 10)}, {0, 7, 5 - (250 - 10)}, {5, 7, 5 - (550 - 10)}, {9, 7, 5 - (650 - 10)},
        {5, 5, 0},  // fits in view: the row stays and its scroll view is off
    };
    // The slot scrolled to is the stored one held between 2 and the last, so absent and 0 both use
    // slot 2 at x = 250, and 9 of seven uses slot 6 at 650. For slot 5 the target is 5 - (550 -
    // 10) = -535.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + "/" + std::to_string(c.count));
        // Marks today as already recorded, so the start keeps the stored slot, even the outside 9,
        // for the mover to deal with.
        Prefs::SetInt("NowDay", Today());
        if (c.stored == -2) Prefs::DeleteKey("DayNumber");
        else Prefs::SetInt("DayNumber", c.stored);
        DailyBonusControl* control = MakeControl(c.count);
        engine::GameObject* go = control->gameObject();
        auto* row = engine::RectTransform::Ensure(go);
        // The group only lends its inset here: kept off the slots so it does not place them.
        engine::GameObject* spacer = world.Create("Inset");
        engine::RectTransform::Ensure(spacer)->SetParent(go->transform(), false);
        auto* layout = spacer->AddComponent<engine::HorizontalLayoutGroup>();
        layout->padding.left = 10;
        auto* scroll = go->AddComponent<engine::ScrollRect>();
        // Nothing lays the slots out in this test, so their positions are set by hand to the
        // spacing the targets assume.
        for (int k = 0; k < c.count; ++k)
            static_cast<engine::RectTransform*>(control->dayList[k]->transform())->set_anchoredPosition({50.0f + 100 * k, 0});
        auto* move = go->AddComponent<DayLayoutMove>();
        move->LayoutRoot = row;
        move->offset_XX = 5;
        move->horizontalLayoutGroup = layout;
        world.Step(1);
        // TargetX is asked only when the row is longer than the view; five slots fit, and that row
        // is expected not to move.
        if (c.count > 5) {
            EXPECT_FLOAT_EQ(move->TargetX(0.0f), c.target);
        }
        // Long enough for the scroll to finish, so the row must stand exactly on its target.
        world.Advance(1.4);
        if (c.count > 5) {
            EXPECT_FLOAT_EQ(row->anchoredPosition().x, c.target);
        } else {
            EXPECT_FLOAT_EQ(row->anchoredPosition().x, 0.0f);
            EXPECT_FALSE(scroll->enabled());
        }
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(DailyBonus, DailyBtnOpensTheShippedPanelClosesItFromTheStackAndItsSlotsPay) {
    using Tessaly::Widget::WidgetManager;
    using Tessaly::Widget::WidgetName;
    engine::GameObject* root = world.Create("Canvas");
    engine::RectTransform::Ensure(root);
    root->set_tag("Parent");
    auto* stack = world.Create("WidgetManager")->AddComponent<WidgetManager>();
    auto* button = world.Create("Daily")->AddComponent<DailyBtn>();
    world.Step(1);

    // The settings dialog is opened first so that the daily dialog has something to replace.
    stack->Push(WidgetName::SettingPanel, true, true, false, false, true);
    world.Advance(0.5);
    stack->Push(WidgetName::DailyPanel, true, true, false, false, true);
    world.Advance(0.5);
    EXPECT_EQ(stack->GetWidget(WidgetName::SettingPanel), nullptr) << "the daily dialog replaced the settings dialog";
    // Full alpha half a second after the push shows that the opening fade has ended.
    EXPECT_FLOAT_EQ(stack->GetTopWidget()->gameObject()->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);
    stack->HideLastOne(true);
    stack->Push(WidgetName::SettingPanel, true, true, false, false, true);
    world.Advance(0.5);
    button->DailyClick();  // another panel on top: it gives way to the daily panel
    world.Advance(0.5);
    // Asserted before the top widget is cast: one entry means that the settings dialog is gone and
    // has not just been covered.
    ASSERT_EQ(stack->nowStackSize(), 1);
    auto* panel = dynamic_cast<DailyPanel*>(stack->GetTopWidget());
    ASSERT_NE(panel, nullptr);
    auto* control = panel->gameObject()->GetComponentInChildren<DailyBonusControl>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->dayList.size(), 7u);
    EXPECT_EQ(control->NowDay, "DailyPanelNowDay") << "a day key of its own, apart from the five-day window's";
    EXPECT_EQ(control->HasGotReward, "HasGotReward") << "the garage reads the flags";

    // The balance is not set in this test, so the payment is measured as a difference from here.
    const int coins = Main::Sington()->GetUserData()->money();
    control->OnClickGetRewards();
    // Leaves time for the slot's animation, as the coins may come only at its end.
    world.Advance(1.0);
    EXPECT_EQ(Main::Sington()->GetUserData()->money(), coins + 100);
    EXPECT_EQ(Prefs::GetInt("DailyPanelNowDay"), Today());
    // The claim wrote the panel's own day key and left the shared one absent, so the five-day
    // window does not take this claim for its own.
    EXPECT_EQ(Prefs::GetInt("NowDay", -1), -1);

    button->DailyClick();  // the daily panel is on the stack: it closes
    world.Advance(0.5);
    EXPECT_EQ(stack->nowStackSize(), 0);
    // Every error line in the log must be the failed promotion request; anything else means that
    // the panel logged an error while opening, paying or closing.
    for (const std::string& line : world.log().Messages(engine::LogType::Error))  // the promotion server is away
        EXPECT_NE(line.find("RequestPromotFlagFail"), std::string::npos) << line;
}

}  // namespace
}  // namespace game::ads_test
