#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "levels/nodes/MissionNode.h"

namespace game {

// A tip that pauses the game until tapped: shown `delayTime` seconds of game time after the
// node starts; taps count only after one real second, so the tap that led here cannot
// dismiss it.
class TipNode : public MissionNode {
public:
    engine::Ref<engine::GameObject> tip;
    float delayTime = 1.0f;
    bool readOver = false;

    void GetExData() override;
    void MissionInit() override;
    void MissionStart() override;
    void MissionComplete() override;
    // Its first-frame step does nothing: the tip stays as the template shows it until started.
    void Start() override {}
    void Update() override;

    void ShowTip();
    void ReadOver();

protected:
    void ShowTipPanel();
};

}  // namespace game
