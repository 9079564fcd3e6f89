#pragma once

#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {
class Sprite;
}

namespace game {

class VexSceneDataData;

// One map card of the map choice: picture, name and price, an outline while it is the
// chosen map, and the coin unlock button of a locked map, which stands at "BuyPosition1"
// while its card is chosen and out of sight otherwise.
class SceneButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Text> needCoin;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> outLine;
    engine::Ref<engine::GameObject> buyButton;
    // The card's map record; empty until LoadData.
    std::shared_ptr<VexSceneDataData> data;

    void Awake() override;
    void LoadData(const std::string& key);
    void FreashSceneChoose();
    void OnClick();
    void OnBuy();
    // Answers of the unlock dialog, sent by name.
    void BuyYes();
    void GoShop();

    static inline const std::string unlockQuestion = "Do you wanna unlock this MAP?";
    static inline const std::string notEnoughCoins = "Not enough cash!\nDo you wanna buy some?";

private:
    std::string ShownName() const;
    std::shared_ptr<engine::Sprite> Picture() const;
};

}  // namespace game
