/*
 * Tests the five-day bonus window, which waits off screen, appears after about a second, and pays
 * today's slot about a second later. The slot index is stored in Prefs only together with the
 * coins, so a window closed too early leaves the day open. Tests fix the date, build a window with
 * MakeWindow and advance the world through both waits; PlayDay does this for a whole day and
 * returns the coins paid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/io/Calendar.h"
#include "platform/io/Clock.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/daily/DailyBonusCtrl.h"
#include "shell/data/Main.h"
#include "tests/services/AdsWorld.h"

namespace game::ads_test {
namespace {

using engine::Prefs;

// The balance is set to zero for each test, so that Money() reads directly as the coins paid, and
// the system clock is restored at the end.
class FiveDayWindow : public AdsWorld {
protected:
    FiveDayWindow() {
        SetDate(2026, 12, 29);
        Main::Sington()->GetUserData()->set_money(0);
    }
    ~FiveDayWindow() override { engine::Clock::UseSystem(); }

    static void SetDate(int y, int m, int d) { engine::Clock::SetFixed(engine::DateTime(y, m, d, 9, 0, 0)); }
    static int Money() { return Main::Sington()->GetUserData()->money(); }

    // Five slots paying 10, 20, .. 50 coins; started on the next frame.
    DailyBonusCtrl* MakeWindow(bool hideMoney = false) {
        engine::GameObject* go = world.Create("DailyBonus");
        engine::RectTransform::Ensure(go);
        // Held inactive until the list and the close button are filled in, because the window uses
        // them from its start.
        go->SetActive(false);
        auto* window = go->AddComponent<DailyBonusCtrl>();
        for (int k = 0; k < 5; ++k) {
            engine::GameObject* slot = world.Create("Day" + std::to_string(k + 1));
            engine::RectTransform::Ensure(slot)->SetParent(go->transform(), false);
            auto* item = slot->AddComponent<DayItem>();
            item->coins = 10 * (k + 1);
            item->hideMoney = hideMoney;
            item->day = slot->AddComponent<engine::Text>();
            engine::GameObject* amount = world.Create("Amount");
            engine::RectTransform::Ensure(amount)->SetParent(slot->transform(), false);
            item->money = amount->AddComponent<engine::Text>();
            item->image = world.Create("Box")->AddComponent<engine::Image>();
            item->hasImage = world.Create("Open")->AddComponent<engine::Image>();
            // Starts switched off, so that seeing it enabled later proves that the payment opened
            // the box.
            item->hasImage->set_enabled(false);
            window->list.emplace_back(item);
        }
        window->closeButton = world.Create("Close");
        go->SetActive(true);
        world.Step(1);
        return window;
    }
    // Shows a window for the day and lets it pay; gives the coins it paid.
    int PlayDay() {
        // Returns the difference, so that several days can be played in a row on one growing
        // balance.
        const int before = Money();
        DailyBonusCtrl* window = MakeWindow();
        // Covers the wait before showing and the wait before paying, about a second each, with a
        // little to spare.
        world.Advance(2.2);
        engine::Object::DestroyImmediate(window->gameObject());
        return Money() - before;
    }
};

TEST_F(FiveDayWindow, ShowsAfterASecondAndPaysTodaysSlotASecondLaterTogetherWithTheDay) {
    DailyBonusCtrl* window = MakeWindow();
    // Before its time the window is active but parked far below the screen, so its timers can run
    // unseen.
    EXPECT_EQ(window->transform()->localPosition().y, -10000.0f);
    world.Advance(1.05);
    EXPECT_EQ(window->transform()->localPosition().y, 0.0f);
    DayItem* first = window->list[0].get();
    EXPECT_EQ(first->day->text, "TODAY");
    // The window cannot be closed by its button until the coins are paid.
    EXPECT_FALSE(window->closeButton->activeSelf());
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Prefs::GetInt("DailyBouns", -1), -1) << "nothing recorded before the coins";
    EXPECT_FALSE(DailyBonusCtrl::IsGot());
    world.Advance(1.05);
    EXPECT_EQ(Money(), 10);
    // The key holds the index of the slot last paid, so the first slot is stored as 0 and absence
    // is told apart by the default of -1.
    EXPECT_EQ(Prefs::GetInt("DailyBouns", -1), 0);
    EXPECT_TRUE(DailyBonusCtrl::IsGot());
    EXPECT_TRUE(window->closeButton->activeSelf());
    EXPECT_EQ(first->money->text, "+10");
    EXPECT_TRUE(first->hasImage->enabled());
    EXPECT_FALSE(first->image->enabled());
}

TEST_F(FiveDayWindow, ConsecutiveDaysPayTheSlotsInTurnAcrossTheYearAndTheSameDayPaysNothing) {
    std::vector<int> paid;
    for (int day = 29; day <= 34; ++day) {  // 29 Dec 2026 to 3 Jan 2027
        // Days 32 to 34 stand for 1 to 3 January, for example 33 - 31 = 2.
        if (day <= 31) SetDate(2026, 12, day);
        else SetDate(2027, 1, day - 31);
        paid.push_back(PlayDay());
    }
    // Five slots in turn, then the sixth consecutive day starts again at the first.
    EXPECT_EQ(paid, (std::vector<int>{10, 20, 30, 40, 50, 10}));
    // The date is still 3 January, which the loop has already paid.
    EXPECT_EQ(PlayDay(), 0);
    SetDate(2027, 1, 5);  // a day missed
    // Puts the stored slot at 3, so going on by mistake would pay 50 from the last slot; only a
    // restart pays 10.
    Prefs::SetInt("DailyBouns", 3);
    EXPECT_EQ(PlayDay(), 10);
}

TEST_F(FiveDayWindow, AWindowLeftBeforeTheCoinsRecordsNothingAndTheDayStaysOpen) {
    DailyBonusCtrl* window = MakeWindow();
    // Between the two waits: the window is on screen but has not paid.
    world.Advance(1.5);
    engine::Object::DestroyImmediate(window->gameObject());
    // Runs past the moment of payment, to show that nothing left over from the destroyed window
    // still pays.
    world.Advance(1.0);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(DailyBonusCtrl::IsGot());
    EXPECT_EQ(PlayDay(), 10);
}

TEST_F(FiveDayWindow, HiddenAmountsShowUntilPaidAndPaidSlotsShowEmptyLater) {
    DailyBonusCtrl* window = MakeWindow(true);
    // With hideMoney set, both today's slot and the later ones hide their amounts until they are
    // paid.
    EXPECT_EQ(window->list[0]->money->text, "+???");
    EXPECT_EQ(window->list[1]->money->text, "+???");
    world.Advance(2.2);
    EXPECT_EQ(window->list[0]->money->text, "+10");
    EXPECT_EQ(window->list[1]->money->text, "+???");
    engine::Object::DestroyImmediate(window->gameObject());
    DailyBonusCtrl* again = MakeWindow(true);  // the same day
    world.Advance(1.1);
    // A slot paid by an earlier window shows an empty amount, whereas the window that paid it kept
    // showing "+10".
    EXPECT_EQ(again->list[0]->money->text, "");
    EXPECT_EQ(again->list[1]->money->text, "+???");
    // The second window on the same day has added nothing.
    EXPECT_EQ(Money(), 10);
}

}  // namespace
}  // namespace game::ads_test
