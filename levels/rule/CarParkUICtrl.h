/*
 * Declares the HUD component that the game rule and the HUD point at each other through: the rule
 * holds it as uiCtrl, and it reads the rule's clock and dinosaur flag back through gameRule. The
 * widget references are public and may stay empty, as the methods test them before use.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// A forward declaration is enough for the reference below; the source file includes the full class
// where it reads the rule's members.
class CarParkGameRule;

// The in-level HUD: clock, info and goods lines, the control overlays, the pause, win and
// fail panels with the win texts, the coin bar and flying coins, the plough progress.
class CarParkUICtrl : public engine::Behaviour {
public:
    // Without a rule the clock text stays as it is and the overlay follows the stored control
    // scheme alone.
    engine::Ref<CarParkGameRule> gameRule;
    engine::Ref<engine::Text> gameTimeText;
    engine::Ref<engine::Text> goodText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> pause;
    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::Text> starBonue;
    engine::Ref<engine::Text> timeBonus;
    engine::Ref<engine::Text> otherBonus;
    engine::Ref<engine::Text> totalBonus;
    engine::Ref<engine::Text> starInfo;
    engine::Ref<engine::Text> timeInfo;
    engine::Ref<engine::Text> otherInfo;
    engine::Ref<engine::Image> moneybar;
    engine::Ref<engine::Text> nowGetMoneytxt;
    // List order is flight order: entry i starts 0.2 * i seconds after the first.
    std::vector<engine::Ref<engine::Image>> moneyEffectIamges;
    // Where the coin icons fly; when empty they only fade in at the coin's screen position.
    engine::Ref<engine::Transform> effextMovetarget;
    engine::Ref<engine::GameObject> blackmask;
    // Set by the first OpenFail, which then ignores further calls.
    bool isShowFail = false;
    // 0-2: the driving schemes chosen by "CtrlType"; the last: the dinosaur controls.
    std::vector<engine::Ref<engine::GameObject>> ctrls;
    engine::Ref<engine::Text> bestTime;
    engine::Ref<engine::Image> ploughPessentImage;
    engine::Ref<engine::Text> ploughText;

    void Start() override;
    void Update() override;

    void FreashCtrl();
    void openDinosaurContral();
    void closeDinosaurContral();
    void openCarContral();
    void closeCarContral();
    void OpenPause();
    void ClosePause();
    void OpenFail();
    void OpenWin();
    void SetWinInfo(int starB, int timeB, int otherB, const std::string& starsInfo, const std::string& timeInfoText,
                    const std::string& otherInfoText);
    void SetWinInfo(int starB, int timeB, const std::string& starsInfo, const std::string& timeInfoText);
    void ShowInfo(const std::string& text);
    void FreashGoodData(const std::string& text);
    void SetMoneyBar(int now, int total);
    void ShowMoneyEffect(engine::Vector3 worldPosition);
    // Static and free of HUD state, so other code can format a time without an instance.
    static std::string GetTimeString(float seconds);
    void FreashTime();

private:
    void SetCtrlActive(size_t index, bool value);
    static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
};

}  // namespace game
