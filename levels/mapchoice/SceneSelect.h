#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "levels/select/LevelListMaker.h"
#include "levels/mapchoice/SceneButton.h"

namespace engine {
struct Notification;
}

namespace game {

// The map choice before the garage: one card per map of the data table, the text of the
// chosen map, and the way back to the menu or on to the garage.
class SceneSelect : public engine::Behaviour {
public:
    engine::Ref<LevelListMaker> sceneCreator;
    // The card last reported as chosen.
    engine::Ref<SceneButton> nowButton;
    engine::Ref<engine::Text> info;

    void Start() override;
    void FreashInfo(const engine::Notification& note);
    // Pops the chosen card's icons; nothing, with a line, while no card is chosen.
    void Sake();
    void OnBack();
    void OnNext();
};

}  // namespace game
