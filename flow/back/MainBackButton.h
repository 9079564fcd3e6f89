#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace game {

// The on-screen back button of the menu scenes: it undoes the last step of the panel
// navigation (cached panels come back first, then the top panel closes) and leaves for its
// back scene only once nothing is left open. Clicks closer than clickMinInterval seconds of
// real time are dropped, so a double tap never skips a step.
class MainBackButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> backButton;
    std::string backSceneName = "Cover";
    float clickMinInterval = 1.0f;
    float lastClickTime = -1.0f;
    // Each frame, show the button only while it has something to do.
    bool checkifNeedItem = false;
    // Shown exactly while the button is hidden.
    std::vector<engine::Ref<engine::GameObject>> conflitItems;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnBackClick();
    void Reset() { backButton = gameObject()->GetComponent<engine::Button>(); }

    // One back step; true when something was done.
    static bool OnBackAction(engine::Component* aSender, const std::string& backSceneName);
    static bool NeedBackButton(const std::string& backSceneName);

private:
    engine::Connection clickConnection_;
};

}  // namespace game
