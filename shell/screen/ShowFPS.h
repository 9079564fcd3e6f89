#pragma once

#include "platform/core/Behaviour.h"

namespace game {

// Frames per second of real time over half-second windows, drawn as an immediate label.
class ShowFPS : public engine::Behaviour {
public:
    float updateInterval = 0.5f;
    double lastInterval = 0.0;
    int frames = 0;
    float currFPS = 0.0f;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace game
