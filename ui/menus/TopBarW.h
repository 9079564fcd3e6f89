#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "ui/Widget.h"
#include "ui/controls/ButtonWithTwoState.h"

namespace game {

// The menus' top bar: daily-bonus and settings buttons, the daily one kept in step with the
// notification "ChangeAllToOff".
class TopBarW : public Tessaly::Widget::Widget {
public:
    engine::Ref<ButtonWithTwoState> dailyButton;
    engine::Ref<ButtonWithTwoState> settingButton;

    void Awake() override;
    // A pushed bar keeps the local place it had in its template; this puts it at the top edge.
    void Init() override;
    void DestroyWidget() override;
    void ChangeAllToOff();
    void DailyClick();
    void settingClick();
    void OnShopClick();
    void OnSettingClick();

private:
    engine::Connection dailyConnection_;
    engine::Connection settingConnection_;
};

}  // namespace game
