#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// One tile of the level select: a lock while the level is locked, else its number and its
// best stars. A tap on an unlocked tile makes it the player's level and starts it.
class LevelIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> lockimage;
    std::vector<engine::Ref<engine::Image>> stars;  // three, in order
    engine::Ref<engine::Image> star;
    int level = 0;
    int starCount = 0;
    bool islock = false;

    void SetLock();
    void SetUnLock();
    void OnClick();
    void onNext();
};

}  // namespace game
