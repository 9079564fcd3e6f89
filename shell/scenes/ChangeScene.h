#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace engine {
class Texture;
}

namespace game {

// A light scene change: one object named "changer", made from the template of that name and
// kept across loads, fades a full-screen image in over real time, loads its target at full
// opacity, fades out in the new scene and removes itself. Real time, so a paused game still
// changes scene at full speed.
class ChangeScene : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture> image;
    float nowalpha = 0.0f;
    float addtime = 5.0f;  // opacity per real second
    bool isOut = true;     // still fading in towards the load
    std::string loadName;
    double lastTime = 0.0;

    // The scene that was active when the last change reached full opacity.
    static std::string lastSceneName;

    // Dropped while a "changer" is alive. A missing template is an error line, and the game
    // stays where it is.
    static void StartChange(const std::string& scenename, float caddtime);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
};

}  // namespace game
