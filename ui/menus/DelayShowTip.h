#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

// A tip shown after a delay of game time; it pauses the game until tapped.
class DelayShowTip : public engine::Behaviour {
public:
    bool readOver = false;
    float delayTime = 1.0f;
    engine::Ref<engine::GameObject> tip;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void MissionComplete();
    void ShowTip();

private:
    void ReadOver() { readOver = true; }
    bool holdsPause_ = false;
};

}  // namespace game
