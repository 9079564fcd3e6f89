#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/runtime/ObjectTemplate.h"

namespace game {

// The device's back key of one scene: it opens the exit dialog, after an interstitial when
// asked, unless the game is loading or a dialog or a more-games window is already up.
class CheckExitGame : public engine::Behaviour {
public:
    bool showAdaBeforeDialog = true;
    engine::Ref<engine::ObjectTemplate> exitGamePrefab;
    engine::Ref<engine::GameObject> exitGameInstance;

    void Update() override;

private:
    bool BackKeyOpensDialog() const;
};

}  // namespace game
