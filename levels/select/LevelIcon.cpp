/*
 * Shows a level tile as locked or unlocked and starts its level on a tap. Set level and starCount
 * before calling SetUnLock, which copies them into the number and the star row.
 */
#include "levels/select/LevelIcon.h"

#include <string>

#include "platform/audio/AudioManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector3.h"
#include "shell/data/Main.h"
#include "shell/scenes/Loading.h"

namespace game {
namespace {

void ScaleStars(const engine::Ref<engine::Image>& star, float scale) {
    if (star) star->transform()->set_localScale(engine::Vector3(scale, scale, scale));
}

}  // namespace

void LevelIcon::SetLock() {
    islock = true;
    if (lockimage) lockimage->gameObject()->SetActive(true);
    // Scaled to nothing rather than deactivated, and SetUnLock scales it back to 1.
    ScaleStars(star, 0.0f);
    if (levelText) levelText->gameObject()->SetActive(false);
}

void LevelIcon::SetUnLock() {
    islock = false;
    if (lockimage) lockimage->gameObject()->SetActive(false);
    ScaleStars(star, 1.0f);
    if (levelText) {
        levelText->gameObject()->SetActive(true);
        levelText->text = std::to_string(level);
    }
    // With starCount 2, entries 0 and 1 light up and entry 2 is switched off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->gameObject()->SetActive(static_cast<int>(i) < starCount);
}

void LevelIcon::OnClick() {
    engine::AudioManager::PlaySound("Menu_Click01");
    // Checked after the sound, so a locked tile still clicks audibly.
    if (islock) return;
    // The level is stored before the scene change starts.
    Main::Sington()->GetUserData()->set_nowlevel(level);
    onNext();
}

void LevelIcon::onNext() { Loading::LoadScene("ingame", "Loading"); }

}  // namespace game
