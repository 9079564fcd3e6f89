#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {
class Collider;
class Image;
class ParticleSystem;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

class EasyParkTrigger;
class VexGoodInfoData;

// One customer by the road: shows the good it wants, waits for the truck to stop at its
// stop, and is served (happy) or left (sad). It goes once the truck drives off after that.
class SellGoodMission : public engine::Behaviour {
public:
    int step = 0;  // 0 waiting for the truck, 1 the truck has stopped
    int good = 1;
    std::string goodName;
    bool isOver = false;
    engine::Ref<engine::ParticleSystem> geteffect;
    std::vector<engine::Ref<engine::GameObject>> peopleList;
    engine::Ref<engine::GameObject> people;
    engine::Ref<engine::Transform> getTarget;
    std::vector<std::shared_ptr<engine::Texture>> skins;
    std::vector<std::shared_ptr<engine::Sprite>> flist;  // wanted-good pictures, by good number - 1
    std::shared_ptr<engine::Sprite> happyFaceSprite;
    std::shared_ptr<engine::Sprite> sadFaceSprite;
    engine::Ref<engine::Image> peopleThink;
    engine::Ref<EasyParkTrigger> parkTriger;
    std::shared_ptr<VexGoodInfoData> data;
    engine::Ref<engine::GameObject> cartarget;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void SetGetGood();
    void SetNoGetGood();

private:
    void ChoosePerson();
    void DropPersonOntoGround();
    void ShowInBubble(const std::shared_ptr<engine::Sprite>& sprite, bool nativeSize);
    void FireTrigger(const char* trigger);
};

}  // namespace game
