#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace game {

// Starts the scene's background playlist shortly after the scene starts.
class BGMStayCtrl : public engine::Behaviour {
public:
    std::string MusicName = "Cover";

    // Shows a named tween; the UI library fills it at registration (the shell cannot reach it).
    static inline std::function<void(const std::string&)> showTween;

    void Start() override;
    void PlayBGM();
};

}  // namespace game
