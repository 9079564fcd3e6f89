/*
 * Ties the HUD's plough toggle to the plough for as long as this object lives, and logs an error
 * and does nothing more when either is absent.
 */
#include "levels/plantation/PloughHudToggle.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"
#include "levels/plantation/PlantationClearer.h"
#include "levels/rule/CarParkGameRule.h"

namespace game {

void PloughHudToggle::Start() {
    if (!clearer) clearer = engine::Ref<PlantationClearer>(GetComponent<PlantationClearer>());
    CarParkGameRule* rule = CarParkGameRule::single.get();
    if (!clearer || !rule || !rule->plougToggle) {
        engine::Debug::LogError("The plough finds no plough toggle on the level's HUD", this);
        return;
    }
    toggle_ = rule->plougToggle;
    toggle_->gameObject()->SetActive(true);
    // The listener holds its own reference and tests it on every change, so it does not depend on
    // this object's field.
    engine::Ref<PlantationClearer> plough = clearer;
    connection_ = toggle_->onValueChanged.AddListener(this, [plough](bool on) {
        if (plough) plough->ToggleClearer(on);
    });
    // The listener hears only later changes, so the toggle's present state is applied once by
    // hand; a toggle that is off raises a plough that starts lowered.
    clearer->ToggleClearer(toggle_->isOn());
}

void PloughHudToggle::OnDestroy() {
    connection_.Disconnect();
    if (toggle_) toggle_->gameObject()->SetActive(false);
}

}  // namespace game
