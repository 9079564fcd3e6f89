/*
 * Runs the in-level HUD in two directions: it pulls the clock from the game rule each frame, while
 * texts, panels and coin effects change when its methods are called. Which control overlay shows
 * depends on state kept elsewhere, the rule's isDinosaurState flag and the stored control scheme,
 * so start-up, resuming from pause and leaving the dinosaur controls go through one selection
 * step. Panels become active before their show tween starts, and the pause panel is switched off a
 * second after its hide tween begins. Unassigned widgets are skipped.
 */
#include "levels/rule/CarParkUICtrl.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TransformTween.h"
#include "platform/ui/RectTransform.h"
#include "levels/rule/CarParkGameRule.h"
#include "shell/data/CoinMath.h"
#include "ui/named/UITween.h"
#include "vehicles/controls/CtrlChoose.h"

namespace game {

void CarParkUICtrl::Start() {
    if (blackmask) engine::Object::Destroy(blackmask.get(), 1.0f);
    FreashCtrl();
}

void CarParkUICtrl::Update() { FreashTime(); }

void CarParkUICtrl::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Takes a size_t and checks the bound, so a negative scheme cast by the caller becomes a huge
// index and is ignored.
void CarParkUICtrl::SetCtrlActive(size_t index, bool value) {
    if (index < ctrls.size() && ctrls[index]) ctrls[index]->SetActive(value);
}

void CarParkUICtrl::FreashCtrl() {
    // Hiding the whole list first means the branches below only have to switch one overlay on.
    for (size_t i = 0; i < ctrls.size(); ++i) SetCtrlActive(i, false);
    if (ctrls.empty()) return;
    // The dinosaur flag outranks the stored scheme, so a refresh during that mode, such as the one
    // in ClosePause, keeps the dinosaur overlay.
    if (gameRule && gameRule->isDinosaurState) {
        SetCtrlActive(ctrls.size() - 1, true);
        return;
    }
    // The last slot is reserved, so with four overlays schemes 0 to 2 pass and a stored 3 is
    // logged and replaced by 0.
    int scheme = CtrlChoose::StoredCtrlType();
    // The dinosaur overlay is never a driving scheme.
    if (scheme >= static_cast<int>(ctrls.size()) - 1) {
        engine::Debug::LogError("The HUD has no overlay for control scheme " + std::to_string(scheme) +
                                    "; scheme 0 is shown",
                                this);
        scheme = 0;
    }
    SetCtrlActive(static_cast<size_t>(scheme), true);
}

void CarParkUICtrl::openDinosaurContral() {
    for (size_t i = 0; i + 1 < ctrls.size(); ++i) SetCtrlActive(i, false);
    if (!ctrls.empty()) SetCtrlActive(ctrls.size() - 1, true);
    if (gameRule) gameRule->isDinosaurState = true;
}

void CarParkUICtrl::closeDinosaurContral() {
    // The flag has to be cleared before the refresh, which would otherwise pick the dinosaur
    // overlay again.
    if (gameRule) gameRule->isDinosaurState = false;
    FreashCtrl();
}

void CarParkUICtrl::openCarContral() {
    for (size_t i = 0; i < ctrls.size(); ++i) SetCtrlActive(i, true);
}

void CarParkUICtrl::closeCarContral() {
    // Leaves isDinosaurState alone, so a later FreashCtrl brings back the overlay that fits the
    // current mode.
    for (size_t i = 0; i < ctrls.size(); ++i) SetCtrlActive(i, false);
}

void CarParkUICtrl::OpenPause() {
    if (pause) pause->SetActive(true);
    UITween::ShowTween("Pause");
}

void CarParkUICtrl::ClosePause() {
    // Reads the stored scheme again, so a scheme changed while paused takes effect on resuming.
    FreashCtrl();
    UITween::HideTween("Pause");
    // The panel stays active for a second because the hide tween needs it visible. The callback
    // captures this, hence the link that ties the delayed call to this component.
    engine::Tweens::DelayedCall(1.0f, [this] {
        if (pause) pause->SetActive(false);
    }, true).SetLink(this);
}

void CarParkUICtrl::OpenFail() {
    // Repeated calls are dropped so that the show tween is not started again; nothing in this
    // class resets the flag.
    if (isShowFail) return;
    if (fail) fail->SetActive(true);
    UITween::ShowTween("Fail");
    isShowFail = true;
}

void CarParkUICtrl::OpenWin() {
    if (win) win->SetActive(true);
    UITween::ShowTween("win");
}

void CarParkUICtrl::SetWinInfo(int starB, int timeB, int otherB, const std::string& starsInfo,
                               const std::string& timeInfoText, const std::string& otherInfoText) {
    SetText(starBonue, std::to_string(starB));
    SetText(timeBonus, std::to_string(timeB));
    // Widening starB to 64 bits before the first addition keeps the sum of two large int bonuses
    // from overflowing before CoinMath::Add receives it.
    SetText(totalBonus, std::to_string(CoinMath::Add(int64_t{starB} + timeB, otherB)));
    SetText(otherBonus, std::to_string(otherB));
    SetText(starInfo, starsInfo);
    SetText(timeInfo, timeInfoText);
    SetText(otherInfo, otherInfoText);
}

// The variant without a third bonus; otherBonus and otherInfo keep whatever text they had.
void CarParkUICtrl::SetWinInfo(int starB, int timeB, const std::string& starsInfo, const std::string& timeInfoText) {
    SetText(starBonue, std::to_string(starB));
    SetText(timeBonus, std::to_string(timeB));
    SetText(totalBonus, std::to_string(CoinMath::Add(starB, timeB)));
    SetText(starInfo, starsInfo);
    SetText(timeInfo, timeInfoText);
}

void CarParkUICtrl::ShowInfo(const std::string& text) { SetText(infoText, text); }

void CarParkUICtrl::FreashGoodData(const std::string& text) { SetText(goodText, text); }

void CarParkUICtrl::SetMoneyBar(int now, int total) {
    // A zero total would divide by zero below, so neither the bar nor its text is touched.
    if (total == 0) {
        engine::Debug::LogError("Coin bar without a total; it stays as it was", this);
        return;
    }
    if (moneybar) {
        engine::Image* bar = moneybar.get();
        // Both operands are cast because integer division would give 0 until the bar is full. With
        // 30 of 120 the fill glides to 0.25 in 0.3 seconds, while the text jumps to "30/120" at
        // once.
        engine::Tweens::To(bar, &engine::Image::fillAmount, &engine::Image::set_fillAmount,
                           static_cast<float>(now) / static_cast<float>(total), 0.3f);
    }
    SetText(nowGetMoneytxt, std::to_string(now) + "/" + std::to_string(total));
}

void CarParkUICtrl::ShowMoneyEffect(engine::Vector3 worldPosition) {
    engine::Camera* camera = engine::Camera::main();
    auto* hud = dynamic_cast<engine::RectTransform*>(transform());
    if (!camera || !hud) {
        engine::Debug::LogError("Coin effect needs the main camera and a HUD rectangle", this);
        return;
    }
    engine::Vector3 p = camera->WorldToScreenPoint(worldPosition);
    const engine::Rect area = hud->rect();
    // Converts screen pixels to HUD units, which differ when the canvas is scaled: x = 960 on a
    // 1920 pixel wide screen becomes 640 in a HUD 1280 units wide.
    p.x = p.x * area.width / static_cast<float>(engine::Screen::width());
    p.y = p.y * area.height / static_cast<float>(engine::Screen::height());
    for (size_t i = 0; i < moneyEffectIamges.size(); ++i) {
        engine::Image* icon = moneyEffectIamges[i].get();
        if (!icon) continue;
        // Each icon restarts transparent at the coin's position, since an earlier run left it at
        // the target.
        icon->color = engine::Color(1, 1, 1, 0);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(icon->transform()))
            rect->set_anchoredPosition(engine::Vector2(p.x, p.y));
        // Staggers the icons: the first leaves at once, the third after 0.4 seconds. An empty slot
        // still uses up its delay.
        const float delay = 0.2f * static_cast<float>(i);
        engine::Tweens::To([icon] { return icon->color.a; }, [icon](float a) { icon->color.a = a; }, 1.0f, 0.5f)
            .SetTarget(icon)
            .SetEase(engine::Ease::OutExpo)
            .SetDelay(delay);
        if (effextMovetarget)
            engine::TransformTween::Move(icon->transform(), effextMovetarget->position(), 0.5f)
                .SetEase(engine::Ease::OutExpo)
                .SetDelay(delay);
    }
}

// Formats whole seconds as minutes and seconds, rounding down: 125.7 gives 2 minutes and a rest of
// 5, so "02:05". Minutes are not wrapped into hours, so 3600 gives "60:00".
std::string CarParkUICtrl::GetTimeString(float seconds) {
    // The clock may overshoot below zero by a frame; it never shows a negative time.
    if (!(seconds > 0.0f)) seconds = 0.0f;
    // Keeps the conversions to long in range, infinity included. The negated test above also turns
    // NaN into 0.
    if (seconds > 1e9f) seconds = 1e9f;
    const long minutes = static_cast<long>(seconds / 60.0f);
    const long rest = static_cast<long>(seconds - 60.0f * static_cast<float>(minutes));
    // Shown every frame: digits written directly, as "%02ld:%02ld" writes them (neither
    // part is ever negative).
    char text[32];
    char* at = text;
    for (long part : {minutes, rest}) {
        // The colon goes in only once something has been written, so it lands between the two
        // parts.
        if (at != text) *at++ = ':';
        if (part < 10) *at++ = '0';
        at = std::to_chars(at, text + sizeof text, part).ptr;
    }
    return std::string(text, at);
}

void CarParkUICtrl::FreashTime() {
    if (gameRule) SetText(gameTimeText, GetTimeString(gameRule->time));
}

}  // namespace game
