#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "services/daily/DayItem.h"

namespace game {

// The five-day login window: out of sight for a second, then it shows and, on a day not yet
// paid, pays today's slot a second later by itself. Consecutive days move one slot on, a gap
// starts again at the first.
class DailyBonusCtrl : public engine::Behaviour {
public:
    std::vector<engine::Ref<DayItem>> list;
    int days = 5;
    engine::Ref<engine::GameObject> closeButton;

    static bool IsGot();

    void Start() override;
    void ShowWindow();
    void FreashData();
    void Close();
    void ShowCloseButton();
};

}  // namespace game
