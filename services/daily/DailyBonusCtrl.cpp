/*
 * Shows the login window and pays the day's slot without a tap. Start moves it out of sight and
 * ShowWindow, a second later, calls FreashData, which marks the earlier slots, hangs the store
 * writes on today's slot as onPaid and starts its timer through ShowAnimate.
 */
#include "services/daily/DailyBonusCtrl.h"

#include <string>

#include "platform/core/Debug.h"
#include "platform/io/Calendar.h"
#include "platform/prefs/Prefs.h"

namespace game {

namespace {
constexpr const char* kSlotKey = "DailyBouns";
// DailyBonusControl's NowDay has the same default key, so with that default both use one stored
// day.
constexpr const char* kDayKey = "NowDay";
}  // namespace

bool DailyBonusCtrl::IsGot() { return engine::Prefs::GetInt(kDayKey, 0) == engine::Calendar::LocalDayNumber(); }

void DailyBonusCtrl::Start() {
    transform()->set_localPosition({0, -10000, 0});
    Invoke("ShowWindow", 1.0f);
}

void DailyBonusCtrl::ShowWindow() {
    FreashData();
    transform()->set_localPosition({0, 0, 0});
}

void DailyBonusCtrl::FreashData() {
    int a = engine::Prefs::GetInt(kSlotKey, -1);
    const int last = engine::Prefs::GetInt(kDayKey, 0);
    const int today = engine::Calendar::LocalDayNumber();
    const int count = static_cast<int>(list.size());
    // Already paid today: slot a itself is marked as well, and no payment is started.
    if (last == today) {
        for (int k = 0; k <= a && k < count; ++k)
            if (list[k]) list[k]->SetToHasGet();
        return;
    }
    // After the last slot the count starts over: with days = 5, stored slot 4 becomes -1 and index
    // 0.
    if (a + 1 >= days || a < -1) a = -1;
    const int index = today - last != 1 ? 0 : a + 1;
    for (int k = 0; k < index && k < count; ++k)
        if (list[k]) list[k]->SetToHasGet();
    if (index >= count || !list[index]) {
        engine::Debug::LogError("DailyBonusCtrl: day slot " + std::to_string(index) + " is not in the list of " +
                                    std::to_string(count) + "; nothing is paid",
                                this);
        return;
    }
    // The slot and the day are stored with the coins, a second from now: a window left before
    // then pays nothing and records nothing, and the day stays open.
    list[index]->onPaid = [index, today] {
        engine::Prefs::SetInt(kSlotKey, index);
        engine::Prefs::SetInt(kDayKey, today);
    };
    list[index]->ShowAnimate();
    // The close button comes back after the same one second that ShowAnimate waits before paying.
    if (closeButton) closeButton->SetActive(false);
    Invoke("ShowCloseButton", 1.0f);
}

void DailyBonusCtrl::Close() { engine::Object::Destroy(gameObject()); }

void DailyBonusCtrl::ShowCloseButton() {
    if (closeButton) closeButton->SetActive(true);
}

}  // namespace game
