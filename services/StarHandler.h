#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace game {

// The star face of the rate-me prompt inside the message box. Any star opens the store's
// rating page; "never" switches the prompt off for good; "maybe later" only ends it.
class StarHandler : public engine::Behaviour {
public:
    std::string menuAnalyticsName = "rating";
    // Its children are the stars, in order.
    engine::Ref<engine::GameObject> StarRoot;
    std::shared_ptr<engine::Sprite> SelectedSprite;
    std::shared_ptr<engine::Sprite> UnselectedSprite;

    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    void HoverStar(int id);
    void HoverExitStar(int id);
    void LogButtonClickEvent(const std::string& buttonType);

    void OnEnable() override;
    void Start() override;

private:
    void ShowStars(int id, const std::shared_ptr<engine::Sprite>& sprite);
    void EndPrompt();
};

}  // namespace game
