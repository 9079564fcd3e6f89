/*
 * Applies the saved light setting to the car's light and to the switch graphic, then flips and
 * saves it on each click.
 */
#include "levels/rule/LightButton.h"

#include "platform/prefs/Prefs.h"
#include "levels/rule/CarParkGameRule.h"

namespace game {

void LightButton::Start() { Invoke("Init", 0.5f); }

void LightButton::Init() {
    isOpen = engine::Prefs::GetInt("OpenLight", 0) != 0;
    if (!light && CarParkGameRule::single) light = CarParkGameRule::single->light;
    if (!light) {
        // A click made while waiting is not lost, because the next try reads the saved setting
        // again.
        Invoke("Init", 0.5f);
        return;
    }
    if (isOpen) Open();
    else Close();
}

void LightButton::Open() {
    if (freash) freash->set_localScale({1, 1, 1});
    if (light) light->SetActive(true);
}

void LightButton::Close() {
    // Zero width hides the graphic without deactivating its object.
    if (freash) freash->set_localScale({0, 1, 1});
    if (light) light->SetActive(false);
}

void LightButton::Click() {
    isOpen = !isOpen;
    engine::Prefs::SetInt("OpenLight", isOpen ? 1 : 0);
    if (isOpen) Open();
    else Close();
}

}  // namespace game
